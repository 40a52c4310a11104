#include "filter_lines.hpp"
#include "background_io.hpp"
#include "report_chunks.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

static_assert(max_report == min_output_size);

namespace {

using report_loop = decltype(&report_chunks);

// The build of the loop for this processor. SSSE3 sorts the numeral letters
// in fewer steps than SSE2 (a table lookup of 16 bytes at once): a tenth
// fewer instructions a chunk.
report_loop loop_for_this_processor()
{
#ifdef ROMTOL_SSSE3_LOOP
    if (__builtin_cpu_supports("ssse3"))
        return report_chunks_ssse3;
#endif
    return report_chunks;
}

} // namespace

stream_failure filter_lines(byte_source in, byte_sink out, buffer_sizes sizes)
{
    // Static, not on the stack: together they are some 400 KiB. The input's
    // room holds two areas, where reads go in turn: the next is read in the
    // background while the loop reports this one, from a regular file into
    // a regular file; else the two are one. The bytes of a chunk that is not
    // whole yet go on to just before the next area. The output's room holds
    // two blocks into a regular file, one written in the background while the
    // other fills; else one. A block fills to its end and past it by less
    // than a report, which goes on to the start of the next. The slack after
    // an area or a block is read or written by the fixed-size copies only.
    constexpr std::size_t area_room = max_line + input_slack;
    constexpr std::size_t block_overrun = max_report + output_slack;
    alignas(64) static char input[max_input_size + 2 * area_room];
    alignas(64) static char output[max_output_size + 2 * block_overrun];
    const bool behind = out.regular_file && background_io_supported;
    const bool reading_ahead = behind && !in.may_wait;
    std::size_t read_size = std::clamp(sizes.input, min_input_size, max_input_size);
    if (reading_ahead)
        read_size = (read_size + 1) / 2;
    char *const areas[2] = {input + max_line, reading_ahead ? input + max_line + read_size + area_room
                                                            : input + max_line};
    const std::size_t output_size =
        std::clamp(sizes.output, min_output_size, behind ? file_block_size : max_output_size);
    char *const blocks[2] = {output, output + output_size + block_overrun};

    const report_loop report = loop_for_this_processor();
    // Anywhere but into a regular file, the caller reads and writes all.
    background_io io{in, out, nullptr, !behind};
    char *block = blocks[0];
    char *reports = block;
    // Blocks end where the output reaches a multiple of output_size: into a
    // file, writes that start and end there went into the page cache a
    // third faster than writes that straddle them (Linux 6.18, ext4).
    std::size_t into_block = static_cast<std::size_t>(out.position % output_size);
    const char *block_end = block + (output_size - into_block);
    // Writes out the reports made so far, to the block's end at most unless
    // all are wanted; into a regular file, hands them over to be written
    // while the next block fills. What is past the block's end goes on to
    // the start of the next, once that has been written.
    const auto write_reports = [&](bool all) {
        const char *const written_end = all ? reports : std::min<const char *>(reports, block_end);
        const auto size = static_cast<std::size_t>(written_end - block);
        const bool handed = hand_over(io, block, size);
        into_block = (into_block + size) % output_size;
        char *const next = behind ? (block == blocks[0] ? blocks[1] : blocks[0]) : block;
        const auto carried = static_cast<std::size_t>(reports - written_end);
        std::memmove(next, written_end, carried);
        block = next;
        reports = next + carried;
        block_end = block + (output_size - into_block);
        return handed;
    };
    // Every return goes through here: the reports held are written, and the
    // work in the background ends.
    const auto finish = [&](stream_failure failure) {
        const int error = errno;
        const bool handed = write_reports(true);
        if (!finish_io(io) || !handed)
            return stream_failure::write;
        errno = error;
        return failure;
    };
    unsigned area = 0;
    std::size_t held = 0; // bytes of a chunk that is not whole yet, before areas[area]
    start_read(io, areas[area], read_size);
    for (;;) {
        if (in.may_wait && reports != block && !write_reports(true))
            return finish(stream_failure::write);
        const ssize_t got = finish_read(io);
        if (got < 0)
            return finish(stream_failure::read);
        const bool at_end = got == 0;
        const char *p = areas[area] - held;
        const char *const end = areas[area] + got;
        area ^= reading_ahead ? 1 : 0;
        if (!at_end)
            start_read(io, areas[area], read_size);
        const bool any_nul = std::memchr(p, '\0', static_cast<std::size_t>(end - p)) != nullptr;
        for (;;) {
            // Full once the reports reach the block's end.
            const char *const full = block_end - 1;
            const progress done = report(p, end, at_end, any_nul, reports, full);
            p = done.input;
            reports = done.reports;
            if (!done.full)
                break;
            if (!write_reports(false))
                return finish(stream_failure::write);
        }
        if (at_end)
            return finish(stream_failure::none);
        held = static_cast<std::size_t>(end - p);
        std::memmove(areas[area] - held, p, held);
    }
}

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

// The room of the input and of the output, static, not on the stack:
// together they are some 500 KiB. After an area of input or a block of
// output, the slack that the fixed-size copies alone read or write.
constexpr std::size_t area_room = max_line + input_slack;
constexpr std::size_t block_overrun = max_report + output_slack;
alignas(64) char input_room[max_input_size + area_room];
alignas(64) char output_room[std::max(max_output_size, 2 * file_block_size) + 2 * block_overrun];

// The input's area, where each read goes. The bytes of a chunk that is not
// whole yet go on to just before it, where max_line bytes are kept free for
// them. The reads are made here, into a regular file too: the thread that
// writes would copy the input into its processor's cache, and the loop
// would then take it from there.
struct input_area {
    char *area;
    std::size_t read_size;
    std::size_t held = 0; // bytes of a chunk that is not whole yet, before area
};

input_area make_input_area(std::size_t size)
{
    return {input_room + max_line, std::clamp(size, min_input_size, max_input_size)};
}

// The bytes to report once a read got got bytes: those held before the
// area, then what was read.
struct input_range {
    const char *first;
    const char *end;
};

input_range take_read(const input_area &input, std::size_t got)
{
    return {input.area - input.held, input.area + got};
}

// Keeps what is left of range, a chunk that is not whole yet, for the next
// read to complete.
void hold_unfinished(input_area &input, input_range range)
{
    input.held = static_cast<std::size_t>(range.end - range.first);
    std::memmove(input.area - input.held, range.first, input.held);
}

// The output's blocks: into a regular file, two, one written in the
// background while the other fills; else one. A block fills to its end and
// past it by less than a report, which goes on to the start of the next.
// Blocks end where the output reaches a multiple of size: into a file,
// writes that start and end there went into the page cache a third faster
// than writes that straddle them (Linux 6.18, ext4).
struct output_blocks {
    char *block[2];
    std::size_t size;
    char *current;         // the block that fills
    char *reports;         // the end of the reports in it
    const char *end;       // where it is full
    std::size_t into_size; // how far the output is past a multiple of size
};

output_blocks make_output_blocks(std::size_t size, bool two_blocks, off_t position)
{
    size = std::clamp(size, min_output_size, two_blocks ? file_block_size : max_output_size);
    char *const first = output_room;
    char *const second = two_blocks ? output_room + size + block_overrun : first;
    const auto into_size = static_cast<std::size_t>(position % size);
    return {{first, second}, size, first, first, first + (size - into_size), into_size};
}

bool holds_reports(const output_blocks &output)
{
    return output.reports != output.current;
}

// Writes out the reports made so far, to the block's end at most unless all
// are wanted; into a regular file, hands them over to be written while the
// next block fills. What is past the block's end goes on to the start of
// the next, once that has been written. False once a write has failed.
bool write_reports(background_io &io, output_blocks &output, bool all)
{
    const char *const written_end = all ? output.reports : std::min<const char *>(output.reports, output.end);
    const auto size = static_cast<std::size_t>(written_end - output.current);
    const bool handed = hand_over(io, output.current, size);
    output.into_size = (output.into_size + size) % output.size;
    char *const next = output.current == output.block[0] ? output.block[1] : output.block[0];
    const auto carried = static_cast<std::size_t>(output.reports - written_end);
    std::memmove(next, written_end, carried);
    output.current = next;
    output.reports = next + carried;
    output.end = next + (output.size - output.into_size);
    return handed;
}

stream_failure write_failure(const background_io &io)
{
    return {failed_call::write, io.error};
}

// Reports every whole chunk of range, writing out each block as it fills;
// range.first is then the first chunk not reported. False once a write has
// failed.
bool report_range(report_loop report, background_io &io, output_blocks &output, input_range &range, bool at_end)
{
    const bool any_nul = std::memchr(range.first, '\0', static_cast<std::size_t>(range.end - range.first)) != nullptr;
    for (;;) {
        // Full once the reports reach the block's end.
        const progress done = report(range.first, range.end, at_end, any_nul, output.reports, output.end - 1);
        range.first = done.input;
        output.reports = done.reports;
        if (!done.full)
            return true;
        if (!write_reports(io, output, false))
            return false;
    }
}

// The loop over the reads, up to the end of the input or the first failure.
stream_failure report_input(byte_source in, background_io &io, input_area &input, output_blocks &output)
{
    const report_loop report = loop_for_this_processor();
    for (;;) {
        // Before a read that may wait, every report made goes out.
        if (in.may_wait && holds_reports(output) && !write_reports(io, output, true))
            return write_failure(io);
        const ssize_t got = read_some(in, input.area, input.read_size);
        if (got < 0)
            return {failed_call::read, errno};
        const bool at_end = got == 0;
        input_range range = take_read(input, static_cast<std::size_t>(got));
        if (!report_range(report, io, output, range, at_end))
            return write_failure(io);
        if (at_end)
            return {};
        hold_unfinished(input, range);
    }
}

} // namespace

stream_failure filter_lines(byte_source in, byte_sink out, buffer_sizes sizes)
{
    const bool behind = out.regular_file && background_io_supported;
    input_area input = make_input_area(sizes.input);
    output_blocks output = make_output_blocks(sizes.output, behind, out.position);
    // Anywhere but into a regular file, this thread writes all.
    background_io io{out, nullptr, !behind};
    const stream_failure failure = report_input(in, io, input, output);
    // The reports held are written, and the work in the background ends.
    const bool handed = write_reports(io, output, true);
    if (!finish_io(io) || !handed)
        return write_failure(io);
    return failure;
}

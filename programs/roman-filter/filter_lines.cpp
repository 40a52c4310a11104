#include "filter_lines.hpp"
#include "worker_turns.hpp"
#include "report_chunks.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

static_assert(max_report == min_output_size);
static_assert(file_unit <= worker_block_size);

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

// After an area of input or a block of output, the slack that the
// fixed-size copies alone read or write; before an area, room for the bytes
// of a chunk that is not whole yet.
constexpr std::size_t area_room = max_line + input_slack;
constexpr std::size_t block_overrun = max_report + output_slack;

// The bytes to report: those held before the area, then what was read.
struct input_range {
    const char *first;
    const char *end;
};

bool holds_nul(input_range range)
{
    return std::memchr(range.first, '\0', static_cast<std::size_t>(range.end - range.first)) != nullptr;
}

// ---- Alone: the caller reads, reports and writes. ----

// The room of the input and of the output, static, not on the stack.
alignas(64) char input_room[max_input_size + area_room];
alignas(64) char output_room[max_output_size + block_overrun];

// The input's area, where each read goes. The bytes of a chunk that is not
// whole yet go on to just before it, where max_line bytes are kept free for
// them.
struct input_area {
    char *area;
    std::size_t read_size;
    std::size_t held = 0; // bytes of a chunk that is not whole yet, before area
};

// The output's block. It fills to its end and past it by less than a
// report, which goes on to its start once the rest is written. Its writes
// end where the output reaches a multiple of size: into a file, writes that
// start and end there went into the page cache a third faster than writes
// that straddle them (Linux 6.18, ext4).
struct output_block {
    char *start;
    std::size_t size;
    char *reports;         // the end of the reports in it
    const char *end;       // where it is full
    std::size_t into_size; // how far the output is past a multiple of size
    int error = 0;         // the errno of the first failed write
};

output_block make_output_block(std::size_t size, off_t position)
{
    size = std::clamp(size, min_output_size, max_output_size);
    const auto into_size = static_cast<std::size_t>(position % static_cast<off_t>(size));
    return {output_room, size, output_room, output_room + (size - into_size), into_size};
}

// Writes out the reports made so far, to the block's end at most unless all
// are wanted. False once a write has failed; from then on nothing more is
// written.
bool write_reports(byte_sink out, output_block &output, bool all)
{
    const char *const written_end = all ? output.reports : std::min<const char *>(output.reports, output.end);
    const auto size = static_cast<std::size_t>(written_end - output.start);
    if (output.error == 0 && size > 0 && !write_all(out, output.start, size))
        output.error = errno;
    output.into_size = (output.into_size + size) % output.size;
    const auto carried = static_cast<std::size_t>(output.reports - written_end);
    std::memmove(output.start, written_end, carried);
    output.reports = output.start + carried;
    output.end = output.start + (output.size - output.into_size);
    return output.error == 0;
}

// The loop over the reads, up to the end of the input or the first failure.
stream_failure report_input(byte_source in, byte_sink out, input_area &input, output_block &output)
{
    const report_loop report = loop_for_this_processor();
    for (;;) {
        // Before a read that may wait, every report made goes out.
        if (in.may_wait && output.reports != output.start && !write_reports(out, output, true))
            return {failed_call::write, output.error};
        const ssize_t got = read_some(in, input.area, input.read_size);
        if (got < 0)
            return {failed_call::read, errno};
        const bool at_end = got == 0;
        input_range range{input.area - input.held, input.area + got};
        // Each block goes out as it fills.
        const bool any_nul = holds_nul(range);
        for (;;) {
            const progress done = report(range.first, range.end, at_end, any_nul, output.reports, output.end - 1);
            range.first = done.input;
            output.reports = done.reports;
            if (!done.full)
                break;
            if (!write_reports(out, output, false))
                return {failed_call::write, output.error};
        }
        if (at_end)
            return {};
        // What is left is a chunk that is not whole yet.
        input.held = static_cast<std::size_t>(range.end - range.first);
        std::memmove(input.area - input.held, range.first, input.held);
    }
}

stream_failure filter_alone(byte_source in, byte_sink out, buffer_sizes sizes)
{
    input_area input{input_room + max_line, std::clamp(sizes.input, min_input_size, max_input_size)};
    output_block output = make_output_block(sizes.output, out.position);
    const stream_failure failure = report_input(in, out, input, output);
    // The reports held are written.
    if (!write_reports(out, output, true))
        return {failed_call::write, output.error};
    return failure;
}

// ---- Side by side: workers that take turns at reading and writing. ----

// Each worker's room: its slice of input, after room for a chunk handed on
// by the slice before; and its block, after room for the reports that the
// slice before left short of a whole unit of the file.
struct worker_room {
    alignas(64) char input[max_line + slice_size + input_slack];
    alignas(64) char output[file_unit + worker_block_size + block_overrun];
};
worker_room worker_rooms[worker_count];

// What a worker is handed by the one before it: under the read turn, the
// bytes of a chunk that is not whole yet; under the write turn, how many
// bytes of reports it put before the block.
struct worker {
    char *area;         // where its reads go
    char *block;        // where its reports go
    char tail[max_line];
    std::size_t held = 0;
    std::size_t carried = 0;
};

struct side_by_side {
    byte_source in;
    byte_sink out;
    std::size_t read_size;
    std::size_t block_size;
    std::size_t unit;
    unsigned workers = 1;
    turn reading; // the number of the slice read next
    turn writing; // the number of the slice written next
    // Under the read turn: whether the input ended, or a read failed, in
    // the slice before; its failure.
    bool over = false;
    stream_failure read_failure;
    // Under the write turn: how far the first report not written is past a
    // multiple of unit; the errno of the first failed write.
    std::size_t into_unit;
    int write_error = 0;
    std::atomic<bool> write_failed{false}; // for the reader, to stop early
    worker team[worker_count];
};

// Where the last chunk of range that may not be whole yet starts: chunks
// start after each line feed and every max_line bytes after that, and
// range.first is where one starts.
const char *unfinished_chunk(input_range range)
{
    const char *line = range.end;
    while (line != range.first && line[-1] != '\n')
        --line;
    return range.end - static_cast<std::size_t>(range.end - line) % max_line;
}

// A worker's slice, as read in its turn.
struct slice {
    input_range range;
    bool at_end; // no more input: the last chunk may end without a line feed
    bool last;   // no slice after this one
};

// Waits for the read turn of a slice, reads it, hands the chunk at its end
// that may not be whole yet to the next worker, and passes the read turn
// on. False where there is no such slice: an earlier one was the last.
bool read_slice(side_by_side &s, unsigned index, std::uint32_t number, slice &got)
{
    wait_for_turn(s.reading, number);
    worker &me = s.team[index];
    worker &next = s.team[(index + 1) % s.workers];
    const bool exists = !s.over;
    if (exists) {
        std::memcpy(me.area - me.held, me.tail, me.held);
        // After a failed write, nothing more is read.
        const ssize_t size = s.write_failed.load() ? 0 : read_some(s.in, me.area, s.read_size);
        if (size < 0)
            s.read_failure = {failed_call::read, errno};
        // After a failed read, the chunk that is not whole is not reported.
        got.range = {me.area - me.held, size < 0 ? me.area - me.held : me.area + size};
        got.at_end = size == 0;
        got.last = size <= 0;
        s.over = got.last;
        if (!got.last) {
            const char *const tail = unfinished_chunk(got.range);
            next.held = static_cast<std::size_t>(got.range.end - tail);
            std::memcpy(next.tail, tail, next.held);
        }
    }
    pass_turn(s.reading, number + 1);
    return exists;
}

// In the write turn, writes the reports held before the block and in it up
// to reports: all of them where all, else up to the last multiple of unit
// in the file. Returns where the reports not written start.
const char *write_in_turn(side_by_side &s, worker &me, const char *reports, bool all)
{
    const char *const first = me.block - me.carried;
    const auto held = static_cast<std::size_t>(reports - first);
    const std::size_t ends = s.into_unit + held;
    const std::size_t written = all ? held : ends < s.unit ? 0 : ends - ends % s.unit - s.into_unit;
    if (s.write_error == 0 && written > 0 && !write_all(s.out, first, written)) {
        s.write_error = errno;
        s.write_failed.store(true);
    }
    s.into_unit = (s.into_unit + written) % s.unit;
    return first + written;
}

// Reports a slice into the worker's block; a block that fills is written
// in the slice's turn, and what is past a multiple of unit goes on before
// the block. Then writes the slice's reports, and hands what is past a
// multiple of unit to the next worker. Unless reads may wait, the worker's
// next slice is read as soon as this one is reported, while the slice
// before is still being written: the read is not in the way between the
// writes. False where there is no next slice.
bool report_slice(side_by_side &s, report_loop report, unsigned index, std::uint32_t number, slice &work)
{
    worker &me = s.team[index];
    worker &next = s.team[(index + 1) % s.workers];
    const bool any_nul = holds_nul(work.range);
    const char *const full = me.block + s.block_size;
    char *reports = me.block;
    bool turn_held = false;
    for (;;) {
        const progress done = report(work.range.first, work.range.end, work.at_end, any_nul, reports, full - 1);
        work.range.first = done.input;
        reports = done.reports;
        if (!done.full)
            break;
        if (!turn_held)
            wait_for_turn(s.writing, number);
        turn_held = true;
        const char *const rest = write_in_turn(s, me, reports, false);
        me.carried = static_cast<std::size_t>(reports - rest);
        std::memmove(me.block - me.carried, rest, me.carried);
        reports = me.block;
    }
    const bool last = work.last;
    // Where reads may wait, the reports go out first: the next read waits
    // for the other worker's, which may wait for input.
    const bool read_first = !turn_held && !s.in.may_wait;
    bool more = false;
    if (read_first)
        more = !last && read_slice(s, index, number + s.workers, work);
    if (!turn_held)
        wait_for_turn(s.writing, number);
    // Before a read that may wait, all is written.
    const char *const rest = write_in_turn(s, me, reports, last || s.in.may_wait);
    me.carried = 0;
    next.carried = static_cast<std::size_t>(reports - rest);
    std::memcpy(next.block - next.carried, rest, next.carried);
    pass_turn(s.writing, number + 1);
    if (!read_first)
        more = !last && read_slice(s, index, number + s.workers, work);
    return more;
}

void work_side_by_side(void *context, unsigned index)
{
    auto &s = *static_cast<side_by_side *>(context);
    const report_loop report = loop_for_this_processor();
    slice work{};
    if (!read_slice(s, index, index, work))
        return;
    std::uint32_t number = index;
    while (report_slice(s, report, index, number, work))
        number += s.workers;
}

side_by_side team_work;

// False where no thread could be started: then nothing was done.
bool filter_side_by_side(byte_source in, byte_sink out, buffer_sizes sizes, stream_failure &failure)
{
    side_by_side &s = team_work;
    s.in = in;
    s.out = out;
    s.read_size = std::clamp(sizes.input, min_input_size, slice_size);
    s.block_size = std::clamp(sizes.output, min_output_size, worker_block_size);
    s.unit = std::min(file_unit, s.block_size);
    s.workers = 1;
    s.reading.next = 0;
    s.writing.next = 0;
    s.over = false;
    s.read_failure = {};
    s.into_unit = static_cast<std::size_t>(out.position % static_cast<off_t>(s.unit));
    s.write_error = 0;
    s.write_failed = false;
    for (unsigned i = 0; i < worker_count; ++i) {
        worker &w = s.team[i];
        w.area = worker_rooms[i].input + max_line;
        w.block = worker_rooms[i].output + file_unit;
        w.held = 0;
        w.carried = 0;
    }
    // The threads look at the count once their first turn has come.
    const unsigned started = start_workers(work_side_by_side, &s, worker_count);
    if (started == 0)
        return false;
    s.workers = started + 1;
    work_side_by_side(&s, 0);
    join_workers(started);
    failure = s.write_error != 0 ? stream_failure{failed_call::write, s.write_error} : s.read_failure;
    return true;
}

} // namespace

stream_failure filter_lines(byte_source in, byte_sink out, buffer_sizes sizes)
{
    stream_failure failure;
    if (out.regular_file && worker_threads_supported && several_processors() &&
        filter_side_by_side(in, out, sizes, failure))
        return failure;
    return filter_alone(in, out, sizes);
}

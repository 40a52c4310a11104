// Runs the loop of roman-filter over arbitrary bytes, split at random points
// as they arrive and as they are written, with reads and writes that are
// interrupted (EINTR) now and then, and that may fail (EIO) from some point
// on; checks its output against the report written out plainly, with
// snprintf(): all of it, or on a read failure that of every whole chunk
// before it, or on a write failure a beginning of it.
#include "roman-filter/filter_lines.hpp"

#include "oracle.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The report on one line (a C string of at most 24 bytes).
std::string report(const char *line)
{
    const char *p = line;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const char *rest = end_of_digits(p);
    char text[128];
    const int size = std::snprintf(text, sizeof text, "romtol():  %s -> %ld\tRemainder = [%s]\n",
                                   line, evaluate(p, rest), rest);
    return std::string(text, static_cast<std::size_t>(size));
}

// What the reports must be: a chunk is up to 24 bytes, or up to and
// including a line feed; its line ends at the line feed or the first NUL.
// With whole_only, a last chunk that is not whole (no line feed and under 24
// bytes) has none: the input did not end there, a read failed.
std::string expected_output(const char *data, std::size_t size, bool whole_only = false)
{
    std::string out;
    std::size_t start = 0;
    while (start < size) {
        std::size_t stop = start;
        while (stop < size && stop - start < 24 && data[stop] != '\n')
            ++stop;
        // A line feed after 24 bytes is the next chunk's.
        const bool line_feed = stop < size && stop - start < 24 && data[stop] == '\n';
        const std::size_t next = line_feed ? stop + 1 : stop;
        if (whole_only && !line_feed && stop - start < 24)
            break;
        const std::string line(data + start, stop - start); // the NUL, if any, ends c_str()
        out += report(line.c_str());
        start = next;
    }
    return out;
}

// The input in pieces: the reader is handed at most the next piece's size a
// call, and the writer takes at most a few bytes of what it is given. One
// call in sixteen is interrupted; reads fail for good once read_failure bytes
// are read, writes once write_failure bytes are written. Reads and writes
// draw from generators of their own: written as into a regular file, the
// writes run in a thread of their own, and so do the reads where they do
// not wait.
struct pieces {
    const char *data;
    std::size_t size;
    std::uint32_t read_random; // small generators, seeded from the input
    std::uint32_t write_random;
    std::string written;
    std::size_t read_failure = SIZE_MAX;
    std::size_t write_failure = SIZE_MAX;
    std::size_t read_so_far = 0;
};

std::uint32_t next_random(std::uint32_t &random)
{
    random = random * 1664525u + 1013904223u;
    return random;
}

std::size_t next_piece(std::uint32_t &random, std::size_t most)
{
    const std::size_t sizes[] = {1, 2, 23, 24, 25, 48, 100, 4096};
    return std::min(most, sizes[next_random(random) >> 29]);
}

// Whether this call fails, and with which errno.
bool fails(std::uint32_t &random, std::size_t done, std::size_t failure)
{
    if ((next_random(random) >> 28) == 0) {
        errno = EINTR;
        return true;
    }
    if (done >= failure) {
        errno = EIO;
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte seeds where the input is split and how large the
    // buffers are; the rest is the input.
    const char *const input = reinterpret_cast<const char *>(data) + 1;
    const std::size_t input_size = size - 1;
    pieces p{input, input_size, data[0], data[0] * 2654435761u, {}};
    // Bits 4 and 5 choose a failure: none, of reading, or of writing, at a
    // point that the top bits choose.
    const std::size_t failure_point = input_size * (data[0] >> 6) / 4;
    const unsigned failing = (data[0] >> 4) & 3;
    if (failing == 1)
        p.read_failure = failure_point;
    else if (failing == 2)
        p.write_failure = failure_point * 4;
    const auto read_piece = [](void *context, char *buffer, std::size_t most) -> ssize_t {
        auto &in = *static_cast<pieces *>(context);
        if (fails(in.read_random, in.read_so_far, in.read_failure))
            return -1;
        std::size_t n = std::min(next_piece(in.read_random, most), in.size);
        n = std::min(n, in.read_failure - in.read_so_far);
        std::memcpy(buffer, in.data, n);
        in.data += n;
        in.size -= n;
        in.read_so_far += n;
        return static_cast<ssize_t>(n);
    };
    const auto write_piece = [](void *context, const char *bytes, std::size_t most) -> ssize_t {
        auto &out = *static_cast<pieces *>(context);
        if (fails(out.write_random, out.written.size(), out.write_failure))
            return -1;
        const std::size_t n = std::min(next_piece(out.write_random, most), out.write_failure - out.written.size());
        out.written.append(bytes, n);
        return static_cast<ssize_t>(n);
    };
    buffer_sizes sizes;
    if (data[0] & 1) {
        sizes.input = min_input_size + data[0] % 40;
        sizes.output = min_output_size + data[0] % 200;
    }
    // Bit 1: reads may wait, as from a pipe; bit 2: writes go as into a
    // regular file.
    const stream_failure failure =
        filter_lines({read_piece, &p, (data[0] & 2) != 0}, {write_piece, &p, (data[0] & 4) != 0}, sizes);
    const std::string all = expected_output(input, input_size);
    if (p.read_failure != SIZE_MAX) {
        check(failure.what == failed_call::read && failure.error == EIO, "a read failure is reported as one");
        check(p.written == expected_output(input, p.read_failure, true), "the reports of the whole chunks");
    } else if (p.write_failure < all.size()) {
        check(failure.what == failed_call::write && failure.error == EIO, "a write failure is reported as one");
        check(all.compare(0, p.written.size(), p.written) == 0, "a beginning of the reports");
    } else {
        check(failure.what == failed_call::none, "no failure");
        check(p.written == all, "the reports");
    }
    return 0;
}

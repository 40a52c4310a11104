// Runs the loop of roman-filter over arbitrary bytes, split at random points
// as they arrive and as they are written, and checks its output against the
// report written out plainly, with snprintf().
#include "roman-filter/filter_lines.hpp"

#include "oracle.hpp"

#include <algorithm>
#include <cctype>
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
std::string expected_output(const char *data, std::size_t size)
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
        const std::string line(data + start, stop - start); // the NUL, if any, ends c_str()
        out += report(line.c_str());
        start = next;
    }
    return out;
}

// The input in pieces: the reader is handed at most the next piece's size a
// call, and the writer takes at most a few bytes of what it is given.
struct pieces {
    const char *data;
    std::size_t size;
    std::uint32_t random; // a small generator, seeded from the input
    std::string written;
};

std::size_t next_piece(pieces &p, std::size_t most)
{
    p.random = p.random * 1664525u + 1013904223u;
    const std::size_t sizes[] = {1, 2, 23, 24, 25, 48, 100, 4096};
    return std::min(most, sizes[p.random >> 29]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte seeds where the input is split and how large the
    // buffers are; the rest is the input.
    pieces p{reinterpret_cast<const char *>(data) + 1, size - 1, data[0], {}};
    const auto read_piece = [](void *context, char *buffer, std::size_t most) -> ssize_t {
        auto &in = *static_cast<pieces *>(context);
        const std::size_t n = std::min(next_piece(in, most), in.size);
        std::memcpy(buffer, in.data, n);
        in.data += n;
        in.size -= n;
        return static_cast<ssize_t>(n);
    };
    const auto write_piece = [](void *context, const char *bytes, std::size_t most) -> ssize_t {
        auto &out = *static_cast<pieces *>(context);
        const std::size_t n = next_piece(out, most);
        out.written.append(bytes, n);
        return static_cast<ssize_t>(n);
    };
    buffer_sizes sizes;
    if (data[0] & 1) {
        sizes.input = min_input_size + data[0] % 40;
        sizes.output = min_output_size + data[0] % 200;
    }
    const stream_failure failure = filter_lines({read_piece, &p, (data[0] & 2) != 0}, {write_piece, &p}, sizes);
    check(failure == stream_failure::none, "no failure on memory");
    check(p.written == expected_output(reinterpret_cast<const char *>(data) + 1, size - 1), "the reports");
    return 0;
}

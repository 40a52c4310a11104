// Runs the loop of roman-filter over arbitrary bytes and checks its output
// against the report written out plainly, with snprintf().
#include "filter_lines.hpp"

#include "oracle.hpp"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    std::string input(bytes, size); // fmemopen() wants a writable buffer
    std::FILE *in = fmemopen(input.data(), input.size(), "r");
    char *output = nullptr;
    std::size_t output_size = 0;
    std::FILE *out = open_memstream(&output, &output_size);
    check(in != nullptr && out != nullptr, "memory streams");

    const stream_failure failure = filter_lines(in, out);
    std::fclose(in);
    std::fclose(out);
    check(failure == stream_failure::none, "no failure on memory streams");
    check(std::string(output, output_size) == expected_output(bytes, size), "the reports");
    std::free(output);
    return 0;
}

#include "filter_lines.hpp"

#include "romtol.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t max_line = 24;

char *append(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Copies the first size bytes of text, size at most max_line. It copies
// max_line bytes whatever the size, as a few fixed moves instead of a call,
// so text must have max_line bytes to read and out max_line bytes of room.
char *append_short(char *out, const char *text, std::size_t size)
{
    std::memcpy(out, text, max_line);
    return out + size;
}

constexpr std::string_view label = "romtol():  ";
constexpr std::string_view arrow = " -> ";
constexpr std::string_view remainder_label = "\tRemainder = [";
constexpr std::string_view close = "]\n";
constexpr std::size_t max_digits = 20; // of a long

// The longest report, and room for append_short() to copy max_line bytes
// where it stores fewer.
constexpr std::size_t report_capacity = label.size() + max_line + arrow.size() + max_digits +
                                        remainder_label.size() + max_line + close.size() + max_line;

// line is length bytes and a NUL, and has max_line bytes to read after the
// start of the remainder.
std::size_t format_report(const char *line, std::size_t length, char *report)
{
    char *end = nullptr;
    const long value = romtol(line, &end);
    // romtol() only skips white space and digits, so its end lies in line.
    const std::size_t consumed = static_cast<std::size_t>(end - line);

    char *out = append(report, label);
    out = append_short(out, line, length);
    out = append(out, arrow);
    out = std::to_chars(out, out + max_digits, value).ptr;
    out = append(out, remainder_label);
    out = append_short(out, end, length - consumed);
    out = append(out, close);
    return static_cast<std::size_t>(out - report);
}

} // namespace

stream_failure filter_lines(std::FILE *in, std::FILE *out)
{
    // fgets() fills the first 25 bytes; the rest is what append_short() may
    // read past the end of a remainder. Zeroed, so that nothing read is
    // undefined.
    constexpr int chunk_capacity = max_line + 1;
    char s[chunk_capacity + max_line] = {};
    char report[report_capacity];
    while (std::fgets(s, chunk_capacity, in) != nullptr) {
        // fgets() stops after a line feed, so one before the first NUL is
        // the last byte of the line; one after a NUL is hidden by it anyway.
        std::size_t length = std::strlen(s);
        if (length > 0 && s[length - 1] == '\n')
            s[--length] = '\0';
        const std::size_t size = format_report(s, length, report);
        if (std::fwrite(report, 1, size, out) != size)
            return stream_failure::write;
    }
    return std::ferror(in) ? stream_failure::read : stream_failure::none;
}

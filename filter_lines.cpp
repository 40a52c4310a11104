#include "filter_lines.hpp"

#include "romtol.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

char *append(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

std::size_t format_report(const char *line, char *report)
{
    const std::string_view text = line;
    char *end = nullptr;
    const long value = romtol(line, &end);
    // romtol() only skips white space and digits, so its end lies in line.
    const std::string_view remainder = text.substr(static_cast<std::size_t>(end - line));

    char *out = append(report, "romtol():  ");
    out = append(out, text);
    out = append(out, " -> ");
    out = std::to_chars(out, out + 20, value).ptr;
    out = append(out, "\tRemainder = [");
    out = append(out, remainder);
    out = append(out, "]\n");
    return static_cast<std::size_t>(out - report);
}

stream_failure filter_lines(std::FILE *in, std::FILE *out)
{
    char s[chunk_capacity];
    char report[report_capacity];
    while (std::fgets(s, sizeof s, in) != nullptr) {
        s[std::strcspn(s, "\n")] = '\0';
        const std::size_t size = format_report(s, report);
        if (std::fwrite(report, 1, size, out) != size)
            return stream_failure::write;
    }
    return std::ferror(in) ? stream_failure::read : stream_failure::none;
}

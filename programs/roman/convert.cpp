#include "convert.hpp"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace {

// Appends the line at [first, end) and a line feed, for which first has room.
void put_line(output_buffer &out, char *first, char *end)
{
    *end++ = '\n';
    put(out, first, static_cast<std::size_t>(end - first));
}

// "roman: VALUE: reason" on standard error, after what standard output holds,
// so that a terminal shows both in order. Bytes that could upset a terminal
// are shown as \xHH, and a backslash as \\.
void report(output_buffer &out, std::string_view value, std::string_view reason)
{
    flush(out);
    std::string line = "roman: ";
    if (value.empty())
        line += "\"\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            line += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7f) {
            constexpr char hex[] = "0123456789abcdef";
            line += "\\x";
            line += hex[byte >> 4];
            line += hex[byte & 15];
        } else {
            line += c;
        }
    }
    line += ": ";
    line += reason;
    line += '\n';
    write_all(fd_sink(STDERR_FILENO), line.data(), line.size());
}

bool is_decimal(std::string_view value)
{
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    return !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
}

bool is_negative_number(std::string_view value)
{
    return value.size() > 1 && value.front() == '-' && is_decimal(value.substr(1)) && value[1] != '+';
}

bool is_numeral(std::string_view value)
{
    return !value.empty() && value.find_first_not_of("IVXLCDMivxlcdm") == std::string_view::npos;
}

std::string_view trim(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

} // namespace

// Converts one value; returns false, having said why, when it cannot.
bool convert(std::string_view value, const settings &how, output_buffer &out)
{
    const char *first = value.data();
    const char *last = first + value.size();
    if (value.empty()) {
        report(out, value, "empty line");
        return false;
    }
    if (is_decimal(value)) {
        unsigned long long number = 0;
        const auto r = std::from_chars(first + (value.front() == '+'), last, number);
        if (r.ec == std::errc{} && number == 0) {
            report(out, value, "no Roman numeral below 1");
            return false;
        }
        if (r.ec != std::errc{} || number > static_cast<unsigned long long>(max_value)) {
            report(out, value, "too large (at most 1000000)");
            return false;
        }
        char numeral[roman::max_length_to_3999 + max_value / 1000 + 1];
        const auto w = roman::to_chars(numeral, numeral + sizeof numeral - 1, number, how.letters);
        put_line(out, numeral, w.ptr);
        return true;
    }
    if (is_negative_number(value)) {
        report(out, value, "no Roman numeral below 1");
        return false;
    }
    if (!is_numeral(value)) {
        report(out, value, "not a number or a Roman numeral");
        return false;
    }
    long long number = 0;
    const auto r = roman::from_chars(first, last, number, how.reading);
    if (r.ec == std::errc::invalid_argument) {
        long long lenient = 0;
        const auto l = roman::from_chars(first, last, lenient, roman::form::lenient);
        std::string reason = "not a canonical numeral";
        if (l.ec == std::errc{} && lenient <= max_value)
            reason += " (--lenient reads it as " + std::to_string(lenient) + ")";
        report(out, value, reason);
        return false;
    }
    if (r.ec != std::errc{} || number > max_value) {
        report(out, value, "too large (at most 1000000)");
        return false;
    }
    char decimal[24];
    const auto w = std::to_chars(decimal, decimal + sizeof decimal - 1, number);
    put_line(out, decimal, w.ptr);
    return true;
}

// Converts each line of in. Reads in large blocks; before a read that may
// wait (in is no regular file), writes out what it has,
// so that each result reaches a pipe or terminal as soon as its line is in.
// A line longer than the input buffer is no value that roman converts.
// Returns false when some line could not be converted; a read error sets
// read_error.
bool convert_lines(byte_source source, const settings &how, output_buffer &out, int &read_error)
{
    static char in[1 << 16];
    std::size_t held = 0;     // bytes in in[] not yet converted
    bool skipping = false;    // inside a line too long to hold
    bool all_converted = true;
    for (;;) {
        if (source.may_wait)
            flush(out);
        const ssize_t got = read_some(source, in + held, sizeof in - held);
        if (got < 0) {
            read_error = errno;
            return all_converted;
        }
        const bool at_end = got == 0;
        std::size_t end = held + static_cast<std::size_t>(got);
        std::size_t start = 0;
        for (;;) {
            const void *found = std::memchr(in + start, '\n', end - start);
            if (found == nullptr)
                break;
            const std::size_t stop = static_cast<std::size_t>(static_cast<const char *>(found) - in);
            if (!skipping)
                all_converted &= convert(trim(std::string_view(in + start, stop - start)), how, out);
            skipping = false;
            start = stop + 1;
        }
        held = end - start;
        if (at_end && held > 0 && !skipping) // a last line without a line feed
            all_converted &= convert(trim(std::string_view(in + start, held)), how, out);
        if (at_end)
            return all_converted;
        if (start == 0 && held == sizeof in) { // no line feed in a whole buffer
            if (!skipping) {
                report(out, std::string(in, 32) + "...", "line too long");
                all_converted = false;
            }
            skipping = true;
            held = 0;
        } else {
            std::memmove(in, in + start, held);
        }
    }
}


// roman: converts decimal numbers to Roman numerals and numerals to numbers,
// each value given on the command line or, with none, each line of standard
// input. The conversions are roman::to_chars() and roman::from_chars().
#include "roman.hpp"

#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#ifndef ROMAN_VERSION
#define ROMAN_VERSION "unknown"
#endif

namespace {

// Both ways, the values that roman converts: the numeral of 1000000 is a
// thousand M, and a larger one would soon be too long to be of use.
constexpr long long max_value = 1'000'000;

constexpr std::string_view usage_text =
    "Usage: roman [OPTION]... [VALUE]...\n"
    "Write each decimal VALUE as a Roman numeral, and each Roman numeral as a\n"
    "decimal number, one result to a line. With no VALUE, read the values from\n"
    "standard input, one to a line.\n"
    "\n"
    "  -l, --lower     write numerals in lower case\n"
    "      --lenient   read any run of Roman digits, each counted negative before\n"
    "                  a greater one (IIX is 10, IIII is 4); by default only the\n"
    "                  canonical numeral of a value is read (either case)\n"
    "      --help      display this help and exit\n"
    "      --version   output version information and exit\n"
    "\n"
    "A number is an optional + and decimal digits, from 1 to 1000000; a numeral\n"
    "is the letters I V X L C D M, worth up to 1000000. On standard input, blanks\n"
    "around a value and a carriage return before the line feed are ignored. A\n"
    "negative number on the command line is taken for an option: put -- before it.\n"
    "\n"
    "Exit status: 0 if every value was converted, 1 if some value could not be or\n"
    "output failed, 2 for a wrong option.\n";

struct settings {
    roman::letter_case letters = roman::letter_case::upper;
    roman::form reading = roman::form::strict;
};

// Standard output, written in large blocks.
struct output {
    char data[1 << 16];
    std::size_t size = 0;
    int error = 0; // errno of the first failed write; nothing is written after it
};

bool write_all(int fd, const char *data, std::size_t size, int &error)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void flush(output &out)
{
    if (out.error == 0 && out.size > 0)
        write_all(STDOUT_FILENO, out.data, out.size, out.error);
    out.size = 0;
}

// Appends a line; text is at most a numeral of max_value or a number.
void put_line(output &out, std::string_view text)
{
    if (sizeof out.data - out.size < text.size() + 1)
        flush(out);
    std::memcpy(out.data + out.size, text.data(), text.size());
    out.size += text.size();
    out.data[out.size++] = '\n';
}

// "roman: VALUE: reason" on standard error, after what standard output holds,
// so that a terminal shows both in order. Bytes that could upset a terminal
// are shown as \xHH, and a backslash as \\.
void report(output &out, std::string_view value, std::string_view reason)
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
    int ignored = 0;
    write_all(STDERR_FILENO, line.data(), line.size(), ignored);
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

// Converts one value; returns false, having said why, when it cannot.
bool convert(std::string_view value, const settings &how, output &out)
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
        char numeral[roman::max_length_to_3999 + max_value / 1000];
        const auto w = roman::to_chars(numeral, numeral + sizeof numeral, number, how.letters);
        put_line(out, std::string_view(numeral, static_cast<std::size_t>(w.ptr - numeral)));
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
    const auto w = std::to_chars(decimal, decimal + sizeof decimal, number);
    put_line(out, std::string_view(decimal, static_cast<std::size_t>(w.ptr - decimal)));
    return true;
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

// Converts each line of standard input. Reads in large blocks; before a read
// that may wait (standard input is no regular file), writes out what it has,
// so that each result reaches a pipe or terminal as soon as its line is in.
// A line longer than the input buffer is no value that roman converts.
// Returns false when some line could not be converted; a read error sets
// read_error.
bool convert_lines(const settings &how, output &out, int &read_error)
{
    struct stat status {};
    const bool may_wait = fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode);
    static char in[1 << 16];
    std::size_t held = 0;     // bytes in in[] not yet converted
    bool skipping = false;    // inside a line too long to hold
    bool all_converted = true;
    for (;;) {
        if (may_wait)
            flush(out);
        const ssize_t got = ::read(STDIN_FILENO, in + held, sizeof in - held);
        if (got < 0 && errno == EINTR)
            continue;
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

void try_help()
{
    std::fputs("Try 'roman --help' for more information.\n", stderr);
}

// For --help and --version, which write through stdio.
int finish_stdout()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "roman: write error: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
#ifdef _WIN32
    // The output is bytes, the same as elsewhere: no CR before a line feed.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#endif
    enum { lenient_option = 256, help_option, version_option };
    static const option long_options[] = {
        {"lower", no_argument, nullptr, 'l'},
        {"lenient", no_argument, nullptr, lenient_option},
        {"help", no_argument, nullptr, help_option},
        {"version", no_argument, nullptr, version_option},
        {nullptr, 0, nullptr, 0},
    };
    // getopt_long() names the program as argv[0] does; the messages of
    // roman name it roman wherever it was run from.
    argv[0] = const_cast<char *>("roman");
    settings how;
    for (int c; (c = getopt_long(argc, argv, "l", long_options, nullptr)) != -1;) {
        switch (c) {
        case 'l':
            how.letters = roman::letter_case::lower;
            break;
        case lenient_option:
            how.reading = roman::form::lenient;
            break;
        case help_option:
            std::fwrite(usage_text.data(), 1, usage_text.size(), stdout);
            return finish_stdout();
        case version_option:
            std::puts("roman (romtol) " ROMAN_VERSION);
            return finish_stdout();
        default: // getopt_long has said what is wrong
            try_help();
            return 2;
        }
    }

    static output out;
    bool all_converted = true;
    int read_error = 0;
    if (optind == argc) {
        all_converted = convert_lines(how, out, read_error);
    } else {
        for (int i = optind; i < argc; ++i)
            all_converted &= convert(argv[i], how, out);
    }
    flush(out);
    if (out.error != 0) {
        std::fprintf(stderr, "roman: write error: %s\n", std::strerror(out.error));
        return 1;
    }
    if (read_error != 0) {
        std::fprintf(stderr, "roman: read error: %s\n", std::strerror(read_error));
        return 1;
    }
    return all_converted ? 0 : 1;
}

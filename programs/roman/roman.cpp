// roman: converts decimal numbers to Roman numerals and numerals to numbers,
// each value given on the command line or, with none, each line of standard
// input. The conversions are roman::to_chars() and roman::from_chars().
#include "convert.hpp"

#include "common/io.hpp"

#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#ifndef ROMTOL_VERSION
#define ROMTOL_VERSION "unknown"
#endif

namespace {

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
    use_binary_stdio();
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
            std::puts("roman (romtol) " ROMTOL_VERSION);
            return finish_stdout();
        default: // getopt_long has said what is wrong
            try_help();
            return 2;
        }
    }

    static char storage[1 << 16];
    output_buffer out{fd_sink(STDOUT_FILENO), storage, sizeof storage};
    bool all_converted = true;
    int read_error = 0;
    if (optind == argc) {
        all_converted = convert_lines(fd_source(STDIN_FILENO), how, out, read_error);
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

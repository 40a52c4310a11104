// roman: converts decimal numbers to Roman numerals and numerals to numbers,
// each value given on the command line or, with none, each line of standard
// input; with --text, the numerals in running text. The conversions are
// roman::to_chars() and roman::from_chars().
#include "convert.hpp"

#include "common/io.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"

#include <getopt.h>
#include <unistd.h>
#ifndef _WIN32
#include <langinfo.h>
#endif

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <string_view>

#ifndef ROMTOL_VERSION
#define ROMTOL_VERSION "unknown"
#endif

namespace {

constexpr std::string_view usage_text =
    "Usage: roman [OPTION]... [VALUE]...\n"
    "  or:  roman --text [OPTION]...\n"
    "Write each decimal VALUE as a Roman numeral, and each Roman numeral as a\n"
    "decimal number, one result to a line. With no VALUE, read the values from\n"
    "standard input, one to a line.\n"
    "\n"
    "  -l, --lower             write numerals in lower case\n"
    "                            roman -l 2026                -> mmxxvi\n"
    "      --lenient           read any run of Roman digits, each counted negative\n"
    "                          before a greater one; by default only the canonical\n"
    "                          numeral of a value is read (either case)\n"
    "                            roman --lenient IIII IIX     -> 4, 10\n"
    "      --invalid=MODE      what to do with a value that cannot be converted:\n"
    "                          fail (the default): say why, put the value itself\n"
    "                          in its place, go on, exit with status 1; abort: say\n"
    "                          why and stop; warn: as fail, but exit with status\n"
    "                          0; ignore: as warn, but say nothing\n"
    "                            roman --invalid=warn < years.txt\n"
    "  -u, --unicode           write numerals in Unicode's Number Forms (UTF-8);\n"
    "                          they are read whatever this option says\n"
    "                            roman -u 2026                -> \u216F\u216F\u2169\u2169\u2164\u2160\n"
    "                            roman \u216B                   -> 12\n"
    "      --concise=N         write form N (0 to 4) of the spreadsheets' ROMAN():\n"
    "                          0 is the classic numeral, 1 to 4 ever more concise\n"
    "                            roman --concise=4 499        -> ID\n"
    "  -z, --zero-terminated   items of input and output end with NUL, not a line\n"
    "                          feed\n"
    "                            find . -print0 | roman -z\n"
    "  -t, --text              standard input is text: replace every word that is\n"
    "                          a canonical numeral in capitals with its value, and\n"
    "                          pass everything else through as it is\n"
    "                            echo 'Chapter XIV, Louis XIV' | roman -t\n"
    "                                                         -> Chapter 14, Louis 14\n"
    "      --min-length=N      with --text, replace numerals of N letters or more\n"
    "                          (default 2, so that the word I stays)\n"
    "                            echo 'I saw V' | roman -t --min-length=1\n"
    "                                                         -> 1 saw 5\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "\n"
    "A number is an optional + and decimal digits, from 1 to 1000000; a numeral\n"
    "is the letters I V X L C D M, worth up to 1000000. On standard input, blanks\n"
    "around a value and a carriage return before the line feed are ignored. A\n"
    "negative number on the command line is taken for an option: put -- before it.\n"
    "\n"
    "Exit status: 0 if every value was converted (or --invalid was warn or\n"
    "ignore), 1 if some value could not be or input or output failed, 2 for a\n"
    "wrong option.\n";

constexpr const char short_options[] = ":luzt";

bool parse_mode(std::string_view name, invalid_mode &mode)
{
    constexpr std::pair<std::string_view, invalid_mode> modes[] = {
        {"fail", invalid_mode::fail}, {"abort", invalid_mode::abort},
        {"warn", invalid_mode::warn}, {"ignore", invalid_mode::ignore}};
    for (const auto &[known, value] : modes) {
        if (name == known) {
            mode = value;
            return true;
        }
    }
    return false;
}

int bad_argument(std::string_view option, std::string_view value, std::string_view valid)
{
    const escaped shown(value, true);
    write_message({"roman: invalid argument ", shown.view(), " for '--", option, "'"});
    if (!valid.empty())
        write_message({"Valid arguments are: ", valid});
    return try_help("roman");
}

int stream_error(const char *what, int error)
{
    write_message({"roman: ", what, ": ", std::strerror(error)});
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    use_binary_stdio();
    // Messages show a value's characters as they are where the terminal
    // takes UTF-8; the locale decides nothing else.
#ifndef _WIN32
    if (std::setlocale(LC_CTYPE, "") != nullptr)
        keep_utf8_in_messages(std::string_view(nl_langinfo(CODESET)) == "UTF-8");
#endif
    enum { lenient_option = 256, invalid_option, min_length_option, concise_option, help_option, version_option };
    static const option long_options[] = {
        {"lower", no_argument, nullptr, 'l'},
        {"lenient", no_argument, nullptr, lenient_option},
        {"unicode", no_argument, nullptr, 'u'},
        {"concise", required_argument, nullptr, concise_option},
        {"invalid", required_argument, nullptr, invalid_option},
        {"zero-terminated", no_argument, nullptr, 'z'},
        {"text", no_argument, nullptr, 't'},
        {"min-length", required_argument, nullptr, min_length_option},
        {"help", no_argument, nullptr, help_option},
        {"version", no_argument, nullptr, version_option},
        {nullptr, 0, nullptr, 0},
    };
    opterr = 0;
    settings how;
    bool text = false;
    for (int c; (c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1;) {
        switch (c) {
        case 'l':
            how.letters = roman::letter_case::lower;
            break;
        case lenient_option:
            how.reading = roman::form::lenient;
            break;
        case 'u':
            how.letters_from = roman::script::unicode;
            break;
        case concise_option: {
            const std::string_view value = optarg;
            if (value.size() != 1 || value[0] < '0' || value[0] > '4')
                return bad_argument("concise", value, "0, 1, 2, 3 or 4");
            how.concise = static_cast<unsigned>(value[0] - '0');
            break;
        }
        case invalid_option:
            if (!parse_mode(optarg, how.invalid))
                return bad_argument("invalid", optarg, "'fail', 'abort', 'warn', 'ignore'");
            break;
        case 'z':
            how.terminator = '\0';
            break;
        case 't':
            text = true;
            break;
        case min_length_option: {
            const std::string_view value = optarg;
            std::size_t n = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || n == 0)
                return bad_argument("min-length", value, "");
            how.min_length = n;
            break;
        }
        case help_option:
            return write_info("roman", usage_text);
        case version_option:
            return write_info("roman", "roman (romtol) " ROMTOL_VERSION "\n");
        default:
            return usage_error("roman", c, argv, short_options, long_options);
        }
    }
    if (text && how.reading == roman::form::lenient) {
        write_message({"roman: --text reads canonical numerals only: --lenient does not go with it"});
        return try_help("roman");
    }
    if (text && optind < argc) {
        const escaped operand(argv[optind], true);
        write_message({"roman: extra operand ", operand.view(), " (--text reads standard input)"});
        return try_help("roman");
    }

    static char storage[1 << 16];
    output_buffer out{fd_sink(STDOUT_FILENO), storage, sizeof storage};
    conversion_result result;
    if (optind == argc) {
        if (input_is_output(STDIN_FILENO, STDOUT_FILENO)) {
            write_message({"roman: -: input file is output file"});
            return 1;
        }
        const byte_source in = fd_source(STDIN_FILENO);
        result = text ? convert_text(in, how, out) : convert_lines(in, how, out);
    } else {
        for (int i = optind; i < argc && !result.aborted && out.error == 0; ++i) {
            if (!convert(argv[i], 0, how, out)) {
                result.all_converted = false;
                result.aborted = how.invalid == invalid_mode::abort;
            }
        }
    }
    if (!flush(out))
        return stream_error("write error", out.error);
    if (result.read_error != 0)
        return stream_error("read error", result.read_error);
    const bool failing = how.invalid == invalid_mode::fail || how.invalid == invalid_mode::abort;
    return result.all_converted || !failing ? 0 : 1;
}

// roman: converts decimal numbers to Roman numerals and numerals to numbers,
// each value given on the command line or, with none, each line of standard
// input; with --text, the numerals in running text. The conversions are
// roman::to_chars() and roman::from_chars().
#include "convert.hpp"

#include "common/io.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"

#include <unistd.h>

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#ifndef ROMTOL_VERSION
#define ROMTOL_VERSION "unknown"
#endif

namespace {

constexpr std::string_view usage_text =
    "Usage: roman [OPTION]... [VALUE]...\n"
    "  or:  roman --text[=all] [OPTION]...\n"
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
    "                            roman \u216B                      -> 12\n"
    "      --concise=N         write form N (0 to 4) of the spreadsheets' ROMAN():\n"
    "                          0 is the classic numeral, 1 to 4 ever more concise\n"
    "                            roman --concise=4 499        -> ID\n"
    "      --vinculum[=ascii]  write numbers of 4000 to 3999999 with a bar over\n"
    "                          the thousands: U+0305 after each letter, or with\n"
    "                          ascii an underscore after them; barred numerals\n"
    "                          are read whatever this option says\n"
    "                            roman --vinculum 4008        -> I\u0305V\u0305VIII\n"
    "                            roman --vinculum=ascii 60023 -> LX_XXIII\n"
    "      --apostrophus       write numbers of 4000 to 399999 with the\n"
    "                          apostrophus: |)) for 5000, ((|)) for 10000; it is\n"
    "                          read whatever this option says\n"
    "                            roman --apostrophus 99007    -> ((|))(((|)))M((|))VII\n"
    "                            roman '|)))'                 -> 50000\n"
    "      --zero              write 0 as N, and read N as 0\n"
    "                            roman --zero 0 N             -> N, 0\n"
    "  -z, --zero-terminated   items of input and output end with NUL, not a line\n"
    "                          feed\n"
    "                            printf '12\\0XIV\\0' | roman -z | tr '\\0' '\\n'\n"
    "                                                         -> XII, 14\n"
    "  -t, --text              standard input is text: replace each numeral used\n"
    "                          as a number with its value, as its context tells:\n"
    "                          after a name, a title or a series (Louis XIV,\n"
    "                          Super Bowl LVII), after Chapter, Act, Part and the\n"
    "                          like, before century or Corps, as a heading at a\n"
    "                          line's start, a year of 5 letters or more (or after\n"
    "                          Copyright or beside a month); Number Forms (\u216B)\n"
    "                          always. Words and codes stay (Club MIX, an IV drip,\n"
    "                          MI5, CD4, Appendix C); everything else passes\n"
    "                          through as it is. No VALUE and no other option but\n"
    "                          --min-length go with it\n"
    "                            echo 'Louis XIV met Club MIX in MDCCLXXVI.' | roman -t\n"
    "                                                         -> Louis 14 met Club MIX in 1776.\n"
    "      --text=all          as --text, but replace every word that is a\n"
    "                          canonical numeral in capitals, whatever its context\n"
    "                            echo 'Club MIX, Chapter XIV' | roman --text=all\n"
    "                                                         -> Club 1009, Chapter 14\n"
    "      --min-length=N      with --text (and only with it), replace numerals of\n"
    "                          N letters or more (by default 2 with --text=all, so\n"
    "                          that the word I stays; with --text, the context\n"
    "                          decides)\n"
    "                            echo 'I saw V' | roman --text=all --min-length=1\n"
    "                                                         -> 1 saw 5\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "\n"
    "A number is an optional + and decimal digits, from 1 to 1000000; a numeral\n"
    "is the letters I V X L C D M, worth up to 1000000. With --vinculum, both go\n"
    "up to 3999999; with --apostrophus, up to 399999. The marks go with neither\n"
    "--unicode nor --concise, nor with each other: the last given counts. On\n"
    "standard input, blanks around a value and a carriage return before the line\n"
    "feed are ignored. A negative number on the command line is taken for an\n"
    "option: put -- before it.\n"
    "\n"
    "Exit status: 0 if every value was converted (or --invalid was warn or\n"
    "ignore), 1 if some value could not be or input or output failed, 2 for a\n"
    "wrong option.\n";

// roman's two modes: values (on the command line or one to a line), or
// --text. Options about writing numerals or about items do not go with
// --text, which writes values and reads no items.
constexpr unsigned value_mode = first_mode, text_mode = 2;

bool parse_invalid_mode(std::string_view name, invalid_mode &mode)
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

// roman's options, in the order an ambiguous prefix lists its possibilities
// ('--l': '--lower' '--lenient'); a new option is one more entry.
constexpr auto options = std::to_array<option_entry<settings>>({
    {.name = "lower", .letter = 'l',
     .apply = [](settings &how, std::string_view) {
         how.letters = roman::letter_case::lower;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --lower does not go with it"},
    {.name = "lenient",
     .apply = [](settings &how, std::string_view) {
         how.reading = roman::form::lenient;
         return true;
     },
     .modes = value_mode, .refusal = "--text reads canonical numerals only: --lenient does not go with it"},
    {.name = "unicode", .letter = 'u',
     .apply = [](settings &how, std::string_view) {
         how.letters_from = roman::script::unicode;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --unicode does not go with it"},
    {.name = "concise", .takes_argument = true,
     .apply = [](settings &how, std::string_view value) {
         if (value.size() != 1 || value[0] < '0' || value[0] > '4')
             return false;
         how.concise = static_cast<unsigned>(value[0] - '0');
         return true;
     },
     .valid_arguments = "0, 1, 2, 3 or 4",
     .modes = value_mode, .refusal = "--text writes values, not numerals: --concise does not go with it"},
    {.name = "vinculum", .takes_argument = true, .argument_optional = true,
     .apply = [](settings &how, std::string_view value) {
         if (!value.empty() && value != "ascii")
             return false;
         how.large = value.empty() ? roman::large_numbers::vinculum : roman::large_numbers::vinculum_ascii;
         how.max = 3'999'999;
         return true;
     },
     .valid_arguments = "'ascii'",
     .modes = value_mode, .refusal = "--text writes values, not numerals: --vinculum does not go with it"},
    {.name = "apostrophus",
     .apply = [](settings &how, std::string_view) {
         how.large = roman::large_numbers::apostrophus;
         how.max = 399'999;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --apostrophus does not go with it"},
    {.name = "invalid", .takes_argument = true,
     .apply = [](settings &how, std::string_view value) { return parse_invalid_mode(value, how.invalid); },
     .valid_arguments = "'fail', 'abort', 'warn', 'ignore'",
     .modes = value_mode, .refusal = "--text passes what is no numeral through: --invalid does not go with it"},
    {.name = "zero-terminated", .letter = 'z',
     .apply = [](settings &how, std::string_view) {
         how.terminator = '\0';
         return true;
     },
     .modes = value_mode, .refusal = "--text reads text, not items: --zero-terminated does not go with it"},
    {.name = "zero",
     .apply = [](settings &how, std::string_view) {
         how.zero = true;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --zero does not go with it"},
    {.name = "text", .letter = 't', .takes_argument = true, .argument_optional = true,
     .apply = [](settings &how, std::string_view value) {
         how.text = value == "all" ? roman::text_rule::every : roman::text_rule::context;
         return value.empty() || value == "all";
     },
     .valid_arguments = "'all'", .chooses_mode = text_mode},
    {.name = "min-length", .takes_argument = true,
     .apply = [](settings &how, std::string_view value) {
         std::size_t n = 0;
         const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
         if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || n == 0)
             return false;
         how.min_length = n;
         return true;
     },
     .modes = text_mode, .refusal = "only --text replaces numerals in text: --min-length does not go without it"},
});

} // namespace

int main(int argc, char **argv)
{
    use_binary_stdio();
    keep_utf8_in_messages_as_locale_says();
    settings how;
    const command_line given = parse_options({"roman", usage_text, "roman (romtol) " ROMTOL_VERSION "\n"}, options,
                                             how, argc, argv);
    if (given.finished)
        return given.status;
    if (how.large != roman::large_numbers::m_runs &&
        (how.letters_from == roman::script::unicode || how.concise != 0))
        return refuse("roman", "the marks are written in ASCII letters and the classic form: --vinculum and "
                               "--apostrophus go with neither --unicode nor --concise");
    const bool text = given.mode == text_mode;
    if (text && given.first_operand < argc)
        return extra_operand("roman", argv[given.first_operand], " (--text reads standard input)");

    static char storage[1 << 16];
    output_buffer out{fd_sink(STDOUT_FILENO), storage, sizeof storage};
    conversion_result result;
    if (given.first_operand == argc) {
        if (input_is_output(STDIN_FILENO, STDOUT_FILENO))
            return fail("roman", "-", "input file is output file");
        const byte_source in = fd_source(STDIN_FILENO);
        result = text ? convert_text(in, how, out) : convert_lines(in, how, out);
    } else {
        for (int i = given.first_operand; i < argc && !result.aborted && out.error == 0; ++i) {
            if (!convert(argv[i], 0, how, out)) {
                result.all_converted = false;
                result.aborted = how.invalid == invalid_mode::abort;
            }
        }
    }
    if (!flush(out))
        return fail("roman", "write error", out.error);
    if (result.read_error != 0)
        return fail("roman", "read error", result.read_error);
    const bool failing = how.invalid == invalid_mode::fail || how.invalid == invalid_mode::abort;
    return result.all_converted || !failing ? 0 : 1;
}

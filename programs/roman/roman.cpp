// roman: converts decimal numbers to Roman numerals and numerals to numbers,
// each value given on the command line or, with none, each line of standard
// input; with --text, the numerals in running text. The conversions are
// roman::to_chars() and roman::from_chars().
#include "convert.hpp"
#include "sort.hpp"

#include "common/io.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"

#include <unistd.h>

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#ifndef ROMTOL_VERSION
// Must be a string literal: main() joins it with its neighbours into one text, "roman (romtol)
// unknown\n" with this fallback.
#define ROMTOL_VERSION "unknown"
#endif

namespace {

// The doubled backslashes print as one, so that the printf examples can be typed into a shell as
// shown. The limits named here are set apart from this text, in the options' apply functions (0 to
// 4 for --concise, 3999999 for --vinculum, 399999 for --apostrophus): a change there needs one
// here.
constexpr std::string_view usage_text =
    "Usage: roman [OPTION]... [VALUE]...\n"
    "  or:  roman --text[=all] [OPTION]...\n"
    "  or:  roman --sort [OPTION]... [FILE]...\n"
    "  or:  roman --key [OPTION]... [FILE]...\n"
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
    "      --sort              write the lines of the FILEs (standard input for\n"
    "                          none, or -) in natural order: digits and the\n"
    "                          numerals that --text takes by their value, a lone\n"
    "                          V or X after a capitalised word too, before any\n"
    "                          other byte; the bytes between them as bytes; equal\n"
    "                          lines so far in the order of their bytes. Stable,\n"
    "                          the same in every locale\n"
    "                            printf 'Rocky V\\nRocky IV\\nRocky\\n' | roman --sort\n"
    "                                                         -> Rocky, Rocky IV, Rocky V\n"
    "  -r, --reverse           with --sort, the other way round\n"
    "      --unique            with --sort, only the first of identical lines (with\n"
    "                          -f, of lines identical but for ASCII case)\n"
    "  -f, --ignore-case       with --sort or --key, ASCII letters compare as lower\n"
    "                          case\n"
    "      --key               write each line's sort key, a tab and the line: the\n"
    "                          byte order of the keys is the natural order, so that\n"
    "                          roman --key | LC_ALL=C sort | cut -f2- sorts more\n"
    "                          than memory holds\n"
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
    "ignore), 1 if some value could not be or input or output failed (with\n"
    "--sort and --key, a FILE could not be read), 2 for a wrong option.\n";

// roman's modes: values (on the command line or one to a line), --text,
// --sort and --key. Options about writing numerals or about items do not go
// with --text, which writes values and reads no items; nor those about
// numerals with --sort and --key, which write lines.
constexpr unsigned value_mode = first_mode, text_mode = 2, sort_mode = 4, key_mode = 8;

// roman's settings: the conversions', and --sort's.
struct all_settings {
    // Serves value mode and --text alike; main() reads it through a const reference once the
    // options are parsed.
    settings convert;
    // Holds a terminator of its own beside the one in convert, so an option that changes one has
    // to change the other. Its keys member is set by main() from the mode, not by an option's
    // apply function.
    sort_settings sort;
};

// Takes the exact name of a mode, so "warning" or "Warn" is refused. Returns whether the name was
// known, which the --invalid entry passes on as its own result.
bool parse_invalid_mode(std::string_view name, invalid_mode &mode)
{
    // The same four names stand in the valid_arguments of --invalid and in the usage text; a new
    // mode has to be added in all three.
    constexpr std::pair<std::string_view, invalid_mode> modes[] = {
        {"fail", invalid_mode::fail}, {"abort", invalid_mode::abort},
        {"warn", invalid_mode::warn}, {"ignore", invalid_mode::ignore}};
    for (const auto &[known, value] : modes) {
        if (name == known) {
            mode = value;
            return true;
        }
    }
    // mode is left as it was, so an unknown name does not undo an earlier choice.
    return false;
}

// roman's options, in the order an ambiguous prefix lists its possibilities
// ('--l': '--lower' '--lenient'); a new option is one more entry.
constexpr auto options = std::to_array<option_entry<all_settings>>({
    {.name = "lower", .letter = 'l',
     .apply = [](all_settings &all, std::string_view) {
         // The apply functions return whether the argument was acceptable; an option without one,
         // like this, has nothing to refuse and returns true.
         settings &how = all.convert;
         how.letters = roman::letter_case::lower;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --lower does not go with it", .refusal_modes = text_mode},
    {.name = "lenient",
     .apply = [](all_settings &all, std::string_view) {
         // Changes how numerals are read, not how they are written: IIII then counts as 4, while 4
         // still gives IV.
         settings &how = all.convert;
         how.reading = roman::form::lenient;
         return true;
     },
     .modes = value_mode, .refusal = "--text reads canonical numerals only: --lenient does not go with it", .refusal_modes = text_mode},
    {.name = "unicode", .letter = 'u',
     .apply = [](all_settings &all, std::string_view) {
         // Whether this goes with the other options is not asked here, since a later option could
         // still change the answer; main() asks once all are parsed.
         settings &how = all.convert;
         how.letters_from = roman::script::unicode;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --unicode does not go with it", .refusal_modes = text_mode},
    {.name = "concise", .takes_argument = true,
     .apply = [](all_settings &all, std::string_view value) {
         settings &how = all.convert;
         // The size is tested first, as an empty value has no value[0]. Exactly one character is
         // taken, so "04" and "+1" are refused along with "5".
         if (value.size() != 1 || value[0] < '0' || value[0] > '4')
             return false;
         // The digits follow one another in the character set, so '3' - '0' is 3. A 0 leaves the
         // classic form, which main() accepts beside --vinculum and --apostrophus.
         how.concise = static_cast<unsigned>(value[0] - '0');
         return true;
     },
     .valid_arguments = "0, 1, 2, 3 or 4",
     .modes = value_mode, .refusal = "--text writes values, not numerals: --concise does not go with it", .refusal_modes = text_mode},
    {.name = "vinculum", .takes_argument = true, .argument_optional = true,
     .apply = [](all_settings &all, std::string_view value) {
         settings &how = all.convert;
         // An empty value stands for --vinculum without an argument and chooses the bars of
         // U+0305; "ascii" is the one word taken besides.
         if (!value.empty() && value != "ascii")
             return false;
         how.large = value.empty() ? roman::large_numbers::vinculum : roman::large_numbers::vinculum_ascii;
         // Notation and limit are set together, and a later --apostrophus replaces both: after
         // --vinculum --apostrophus, 5000 is written |)) and the limit is 399999. reason_for()
         // compares with this very number to word its message.
         how.max = 3'999'999;
         return true;
     },
     .valid_arguments = "'ascii'",
     .modes = value_mode, .refusal = "--text writes values, not numerals: --vinculum does not go with it", .refusal_modes = text_mode},
    {.name = "apostrophus",
     .apply = [](all_settings &all, std::string_view) {
         settings &how = all.convert;
         how.large = roman::large_numbers::apostrophus;
         // Lower than the default limit of 1000000, so this option narrows what is accepted:
         // 400000 converts without it and is too large with it.
         how.max = 399'999;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --apostrophus does not go with it", .refusal_modes = text_mode},
    {.name = "invalid", .takes_argument = true,
     .apply = [](all_settings &all, std::string_view value) {
         // The mode is used in three places: put_invalid() looks at it for the message and the
         // item, and main() for the early stop and the exit status.
         settings &how = all.convert; return parse_invalid_mode(value, how.invalid); },
     .valid_arguments = "'fail', 'abort', 'warn', 'ignore'",
     .modes = value_mode, .refusal = "--text passes what is no numeral through: --invalid does not go with it", .refusal_modes = text_mode},
    {.name = "zero-terminated", .letter = 'z',
     .apply = [](all_settings &all, std::string_view) {
         settings &how = all.convert;
         // Items and sorted lines keep separate terminators. The mode may not be known yet when -z
         // is read, as in -z --sort, so both are set.
         how.terminator = '\0';
         all.sort.terminator = '\0';
         return true;
     },
     .modes = value_mode | sort_mode | key_mode, .refusal = "--text reads text, not items: --zero-terminated does not go with it"},
    {.name = "zero",
     .apply = [](all_settings &all, std::string_view) {
         settings &how = all.convert;
         // Reaches the writer through the spelling that put_numeral() builds; without it, 0 is
         // below the smallest value a numeral has.
         how.zero = true;
         return true;
     },
     .modes = value_mode, .refusal = "--text writes values, not numerals: --zero does not go with it", .refusal_modes = text_mode},
    {.name = "text", .letter = 't', .takes_argument = true, .argument_optional = true,
     .apply = [](all_settings &all, std::string_view value) {
         settings &how = all.convert;
         // The rule is set before the argument is judged: --text=foo leaves it at context, and the
         // false returned next marks the argument as wrong.
         how.text = value == "all" ? roman::text_rule::every : roman::text_rule::context;
         return value.empty() || value == "all";
     },
     .valid_arguments = "'all'", .chooses_mode = text_mode, .modes = text_mode, .refusal_modes = 0},
    {.name = "min-length", .takes_argument = true,
     .apply = [](all_settings &all, std::string_view value) {
         settings &how = all.convert;
         std::size_t n = 0;
         // For an unsigned type, from_chars() takes neither a sign nor leading blanks, so "+3",
         // "-1" and " 3" fail, and so does a number too large for size_t. It stops at the first
         // other character without an error; the test of r.ptr therefore refuses "3x". 0 parses
         // but is refused as a length.
         const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
         if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || n == 0)
             return false;
         // Stored after all the tests, so a refused argument leaves the earlier minimum in place.
         how.min_length = n;
         return true;
     },
     .modes = text_mode, .refusal = "only --text replaces numerals in text: --min-length does not go without it"},
    {.name = "sort", .chooses_mode = sort_mode, .modes = sort_mode, .refusal_modes = 0},
    {.name = "key", .chooses_mode = key_mode, .modes = key_mode, .refusal_modes = 0},
    {.name = "reverse", .letter = 'r',
     .apply = [](all_settings &all, std::string_view) {
         // Set, not toggled: -r given twice still means reversed.
         all.sort.reverse = true;
         return true;
     },
     .modes = sort_mode, .refusal = "only --sort orders lines: --reverse does not go without it"},
    {.name = "unique",
     .apply = [](all_settings &all, std::string_view) {
         // Which lines count as identical depends on ignore_case too; as each option sets a flag
         // of its own, --unique -f and -f --unique come to the same.
         all.sort.unique = true;
         return true;
     },
     .modes = sort_mode, .refusal = "only --sort orders lines: --unique does not go without it"},
    {.name = "ignore-case", .letter = 'f',
     .apply = [](all_settings &all, std::string_view) {
         // One flag for both modes, so that keys written by --key -f can order lines as --sort -f
         // does.
         all.sort.ignore_case = true;
         return true;
     },
     .modes = sort_mode | key_mode,
     .refusal = "only --sort and --key compare lines: --ignore-case does not go without them"},
});

} // namespace

// Parses the options, refuses combinations that do not go together, then takes one of three paths:
// sorting or keys, standard input, or the values on the command line. All share one output buffer,
// so each path has to end in a flush, whose failure counts before the status of the conversions.
int main(int argc, char **argv)
{
    // Both calls come before the parsing, which may itself end the program with the help, the
    // version or a complaint about an option.
    use_binary_stdio();
    keep_utf8_in_messages_as_locale_says();
    all_settings all;
    const command_line given = parse_options({"roman", usage_text, "roman (romtol) " ROMTOL_VERSION "\n"}, options,
                                             all, argc, argv);
    // The parser has already dealt with the whole run, and its status becomes the program's.
    if (given.finished)
        return given.status;
    const settings &how = all.convert;
    // Asked after the parsing, so that the order of the options does not matter: --vinculum
    // --unicode and --unicode --vinculum are both refused. --vinculum --concise=0 passes, since 0
    // is the classic form.
    if (how.large != roman::large_numbers::m_runs &&
        (how.letters_from == roman::script::unicode || how.concise != 0))
        return refuse("roman", "the marks are written in ASCII letters and the classic form: --vinculum and "
                               "--apostrophus go with neither --unicode nor --concise");
    const bool text = given.mode == text_mode;
    // first_operand equals argc when no operand was given; a smaller one points at a value that
    // --text has no use for.
    if (text && given.first_operand < argc)
        return extra_operand("roman", argv[given.first_operand], " (--text reads standard input)");

    // Static, which keeps these 65536 bytes off the stack; out points into them until main()
    // returns.
    static char storage[1 << 16];
    output_buffer out{fd_sink(STDOUT_FILENO), storage, sizeof storage};
    if (given.mode == sort_mode || given.mode == key_mode) {
        // --sort and --key share sort_lines(), and this flag tells it which of the two to do. The
        // table's entries for them choose a mode but set nothing.
        all.sort.keys = given.mode == key_mode;
        // --key writes as it reads; --sort reads all before it writes.
        if (all.sort.keys && given.first_operand == argc && input_is_output(STDIN_FILENO, STDOUT_FILENO))
            return fail("roman", "-", "input file is output file");
        // Passes the operands alone, as a pointer and a count; the count is 0 when the lines come
        // from standard input.
        const int status = sort_lines(argv + given.first_operand, argc - given.first_operand, all.sort, out);
        // What is still in the buffer goes out before the status is returned. A failed write is
        // reported even where sort_lines() had no complaint.
        if (!flush(out))
            return fail("roman", "write error", out.error);
        return status;
    }
    // The loop over the command line records just what goes wrong, so it relies on the defaults
    // standing for success.
    conversion_result result;
    if (given.first_operand == argc) {
        // With roman < list >> list, results would come back as input: 14 gives XIV, which gives
        // 14 again, and the end of the file would keep moving away.
        if (input_is_output(STDIN_FILENO, STDOUT_FILENO))
            return fail("roman", "-", "input file is output file");
        const byte_source in = fd_source(STDIN_FILENO);
        // Both return the same kind of result, so the error handling and exit status below need
        // not know which one ran.
        result = text ? convert_text(in, how, out) : convert_lines(in, how, out);
    } else {
        // Ends early after an abort, or once the output has failed, when further results would
        // have nowhere to go.
        for (int i = given.first_operand; i < argc && !result.aborted && out.error == 0; ++i) {
            if (!convert(argv[i], 0, how, out)) {
                // Noted under each mode, warn and ignore included; whether it affects the exit
                // status is decided at the end. Under abort the next test of the loop stops it, so
                // later values are not looked at.
                result.all_converted = false;
                result.aborted = how.invalid == invalid_mode::abort;
            }
        }
    }
    // Comes before the read error is looked at, so that the results of the lines read so far are
    // written out first. If both went wrong, the write error is the one reported.
    if (!flush(out))
        return fail("roman", "write error", out.error);
    if (result.read_error != 0)
        return fail("roman", "read error", result.read_error);
    // Under warn and ignore, values that did not convert leave the status at 0; read and write
    // errors have already returned above, whatever the mode.
    const bool failing = how.invalid == invalid_mode::fail || how.invalid == invalid_mode::abort;
    // Groups as (all_converted || !failing) ? 0 : 1. One bad value among many gives 1 under fail
    // and 0 under warn.
    return result.all_converted || !failing ? 0 : 1;
}

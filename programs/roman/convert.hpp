// The conversions of the roman command, apart from its options, so that
// tests can drive its readers through the byte_source seam.
#ifndef ROMTOL_PROGRAMS_CONVERT_HPP
#define ROMTOL_PROGRAMS_CONVERT_HPP

#include "common/io.hpp"

#include <romtol/roman.hpp>
#include <romtol/text.hpp>

#include <cstddef>
#include <string_view>

// Both ways, the values that roman converts: the numeral of 1000000 is a
// thousand M, and a larger one would soon be too long to be of use. With
// --vinculum, the vinculum's 3999999; with --apostrophus, its 399999.
inline constexpr long long max_value = 1'000'000;

// What becomes of a value that cannot be converted, with GNU numfmt's names:
// fail, warn and ignore put the value itself in its place in the output and
// go on; fail and abort say why, warn too; abort stops at once. The exit
// status is 1 after fail and abort, 0 after warn and ignore.
enum class invalid_mode { fail, abort, warn, ignore };

struct settings {
    roman::letter_case letters = roman::letter_case::upper;
    roman::script letters_from = roman::script::ascii; // of the numerals written
    unsigned concise = 0;                               // the spreadsheets' forms 1 to 4
    roman::large_numbers large = roman::large_numbers::m_runs; // --vinculum, --apostrophus
    bool zero = false;                                  // 0 as N, both ways
    long long max = max_value;                          // of the values converted
    roman::form reading = roman::form::strict;
    invalid_mode invalid = invalid_mode::fail;
    char terminator = '\n';      // of input and output items: '\0' with -z
    roman::text_rule text = roman::text_rule::context; // --text, or --text=all
    std::size_t min_length = 0;  // of a numeral that --text replaces; 0 for the rule's own floor
};

// How a run of conversions ended.
struct conversion_result {
    bool all_converted = true; // no value was invalid
    bool aborted = false;      // stopped at an invalid value (invalid_mode::abort)
    int read_error = 0;        // errno of a failed read; it stopped there
};

// Converts one value and appends the result and the terminator to out.
// line is the value's line of standard input, 0 for a command-line value;
// item is what the output shows in place of a value that cannot be
// converted. Returns false for such a value, having dealt with it as
// how.invalid says.
bool convert(std::string_view item, unsigned long long line, const settings &how, output_buffer &out);

// Converts each item (line) of in, with convert(). Stops at the end, at a
// read error, at an invalid value under invalid_mode::abort, or as soon as
// the output has failed (out.error).
conversion_result convert_lines(byte_source in, const settings &how, output_buffer &out);

// --text: copies in to out, with every numeral that roman::text_numerals
// finds under how.text replaced by its value, if up to max_value: those of
// at least how.min_length letters where given, else of 2 letters or more
// under text_rule::every, and what the context says under
// text_rule::context. Stops at the end, at a read error or as soon as the
// output has failed.
conversion_result convert_text(byte_source in, const settings &how, output_buffer &out);

#endif

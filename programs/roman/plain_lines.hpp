// The bulk of roman's input: lines of 1 to 4 digits, the first not 0, and
// lines of ASCII numeral letters, nothing else on them. Their loop is
// compiled apart from the loop over the lines, so that the code of that one
// for other items stays as it was.
#ifndef ROMTOL_PROGRAMS_ROMAN_PLAIN_LINES_HPP
#define ROMTOL_PROGRAMS_ROMAN_PLAIN_LINES_HPP

#include "convert.hpp"

#include "common/io.hpp"

#include <romtol/roman.hpp>

// The settings that the plain lines need, read once.
struct plain_settings {
    bool numbers;                // whether to write the numbers' numerals: the classic spelling in ASCII
    roman::letter_case letters;  // of those numerals
    roman::form reading;         // of the numerals read
    long long max;               // of the numerals' values
    char terminator;             // of every line
};

plain_settings plain_settings_of(const settings &how);

// Whether a plain line may begin at p, which has two bytes: with a digit but
// 0 where how.numbers, or with an ASCII numeral letter followed by another
// or by the terminator. Told in the loop over the lines, so that other items
// (the marks, as in I̅V̅ and M|)), Number Forms, numbers in other spellings)
// cost no call.
inline bool may_begin_plain_line(const char *p, const plain_settings &how)
{
    using roman::detail::roman_digit_value;
    if (how.numbers && static_cast<unsigned char>(p[0] - '1') < 9)
        return true;
    return roman_digit_value(p[0]) != 0 && (roman_digit_value(p[1]) != 0 || p[1] == how.terminator);
}

// Converts the plain lines from p on, before end, each as convert() would:
// a number through roman::to_chars() (where how.numbers), a numeral through
// roman::from_chars() that the reading takes whole, up to how.max; into
// out's storage, without the checks of convert() at every line. Counts them
// in line and returns where the first other line begins, or the first
// within 4 bytes of end.
const char *convert_plain_lines(const char *p, const char *end, const plain_settings &how, output_buffer &out,
                                unsigned long long &line);

#endif

// The numeral letters of a value, as roman tells them apart: the one place
// of its value mode that asks the library which characters are numeral
// letters (--text leaves the words of text to <romtol/text.hpp>).
#ifndef ROMTOL_PROGRAMS_ROMAN_LETTERS_HPP
#define ROMTOL_PROGRAMS_ROMAN_LETTERS_HPP

#include <romtol/detail/unicode.hpp>
#include <romtol/roman.hpp>

#include <cstddef>

// The size in bytes of the numeral letter at p, before last (1 in ASCII, 3
// for a Number Forms character such as Ⅻ or ↈ), or 0 for none. An ASCII
// byte is looked up alone: every value that roman converts starts here.
[[gnu::always_inline]] inline int numeral_letter_size(const char *p, const char *last)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
        return roman::detail::roman_digit_value(lead) != 0 ? 1 : 0;
    return roman::detail::numeral_char_at(p, last).size;
}

#endif

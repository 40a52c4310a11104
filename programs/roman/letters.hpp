// The characters that roman takes apart: those of words (ASCII letters and
// Number Forms characters), and of them the numeral letters. The one place
// that asks the library which characters are numeral letters.
#ifndef ROMTOL_PROGRAMS_ROMAN_LETTERS_HPP
#define ROMTOL_PROGRAMS_ROMAN_LETTERS_HPP

#include <romtol/detail/unicode.hpp>
#include <romtol/roman.hpp>

#include <cstddef>

// The size of a character that last cuts and that its next bytes may make
// a Number Forms character.
inline constexpr int cut_short = -1;

struct word_char {
    int size;            // bytes: 0 for a character of no word, or cut_short
    std::size_t letters; // of the ASCII numeral it stands for (Ⅻ 3, ↈ 100); 0 for no numeral letter
    bool capital;
};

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

// Ↄ ↄ ↅ ↆ (U+2183 to U+2186): Number Forms characters, so letters of words,
// but of no numeral, so the library has nothing to say of them.
inline bool is_reversed_or_late_form(const char *p, const char *last)
{
    return last - p >= 3 && static_cast<unsigned char>(p[0]) == 0xE2 && static_cast<unsigned char>(p[1]) == 0x86 &&
           static_cast<unsigned char>(p[2]) >= 0x83 && static_cast<unsigned char>(p[2]) <= 0x86;
}

// The character at p, before last.
[[gnu::always_inline]] inline word_char word_char_at(const char *p, const char *last)
{
    const roman::detail::numeral_char c = roman::detail::numeral_char_at(p, last);
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) { // a numeral letter in ASCII is a letter of its own numeral
        const bool letter = c.size != 0 || static_cast<unsigned>((lead | 0x20) - 'a') < 26;
        return {letter ? 1 : 0, c.letters, lead <= 'Z'};
    }
    if (c.size == 0) {
        if (c.incomplete)
            return {cut_short, 0, false};
        const bool form = is_reversed_or_late_form(p, last);
        return {form ? 3 : 0, 0, form};
    }
    // The letters of a character that stands for several (Ⅻ) are I to M,
    // a byte each in ASCII; a letter past M (ↈ) stands for its value in M.
    const std::size_t letters =
        c.letters - 1u + static_cast<std::size_t>(roman::numeral_size(roman::detail::unicode_value(c.last_rank)));
    return {c.size, letters, !c.small};
}

#endif

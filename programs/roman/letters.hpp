// The characters that roman takes apart: those of words (ASCII letters and
// Number Forms characters), and of them the numeral letters. The one place
// that asks the library which characters are numeral letters.
#ifndef ROMTOL_PROGRAMS_ROMAN_LETTERS_HPP
#define ROMTOL_PROGRAMS_ROMAN_LETTERS_HPP

#include <romtol/detail/unicode.hpp>
#include <romtol/roman.hpp>

#include <cstddef>
#include <cstdint>

// The size of a character that last cuts and that its next bytes may make
// a Number Forms character.
inline constexpr int cut_short = -1;

struct word_char {
    int size;            // bytes: 0 for a character of no word, or cut_short
    std::size_t letters; // of the ASCII numeral it stands for (Ⅻ 3, ↈ 100); 0 for no numeral letter
    bool capital;
};

// The character at p, before last. A Number Forms character is one of
// U+2160 to U+2188, the reversed and late forms (Ↄ ↄ ↅ ↆ) too, which are
// letters of words but of no numeral.
[[gnu::always_inline]] inline word_char word_char_at(const char *p, const char *last)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) {
        const bool numeral_letter = roman::detail::roman_digit_value(lead) != 0;
        const bool letter = numeral_letter || static_cast<unsigned>((lead | 0x20) - 'a') < 26;
        return {letter ? 1 : 0, numeral_letter ? 1u : 0u, lead <= 'Z'};
    }
    // In UTF-8 the whole block is E2 followed by two continuation bytes.
    if (lead != 0xE2)
        return {0, 0, false};
    if (last - p < 3)
        return {cut_short, 0, false};
    const auto second = static_cast<unsigned char>(p[1]), third = static_cast<unsigned char>(p[2]);
    if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80)
        return {0, 0, false};
    const std::uint32_t code = 0x2000u | (second & 0x3Fu) << 6 | (third & 0x3Fu);
    const std::uint32_t first_form = roman::detail::unicode_letter(1, false); // Ⅰ
    if (code - first_form >= roman::detail::number_forms.size())
        return {0, 0, false};
    const roman::detail::unicode_digit digit = roman::detail::decode_digit(p, last);
    std::size_t letters = 0;
    for (unsigned i = 0; i < digit.form.count; ++i)
        letters += roman::numeral_length(roman::detail::unicode_value(digit.form.ranks[i]));
    // The small letters run from ⅰ to ⅿ; the ranks past M have no case.
    const bool small = code >= roman::detail::unicode_letter(1, true) && code <= roman::detail::unicode_letter(7, true);
    return {3, letters, !small};
}

#endif

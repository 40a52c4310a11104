// Numerals in Unicode's Number Forms: the letters as characters (U+2160 to
// U+2188), the single characters of 2 to 12 (Ⅱ to Ⅻ), and the ranks past M
// (ↁ ↂ ↇ ↈ, 5000 to 100,000). Their reading: the script that the scanner
// steps through, with eleven ranks, in which a character stands for one
// letter or more.
#ifndef ROMTOL_DETAIL_UNICODE_HPP
#define ROMTOL_DETAIL_UNICODE_HPP

#include <romtol/detail/digits.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

namespace roman::detail {

// Ranks 1 to 7 are I to M, as in ASCII; then the four past M.
inline constexpr unsigned unicode_ranks = 11;
inline constexpr unsigned unicode_decades = 5; // units to ten thousands; ↈ on top

// The value of a digit of each rank, 1 to 100,000.
constexpr std::uint32_t unicode_value(unsigned rank)
{
    return rank_values[rank];
}

// The code point of the letter of each rank: capitals, and small letters
// where Unicode has them (I to M); the ranks past M serve both cases.
constexpr std::uint32_t unicode_letter(unsigned rank, bool lower)
{
    constexpr std::uint32_t capitals[] = {0, 0x2160, 0x2164, 0x2169, 0x216C, 0x216D, 0x216E, 0x216F,
                                          0x2181, 0x2182, 0x2187, 0x2188};
    return capitals[rank] + (lower && rank <= 7 ? 0x10 : 0);
}

// The letters of the characters U+2160 to U+216F by rank: the single
// characters of 1 to 12 (Ⅷ is V I I I), then L C D M. U+2170 on are their
// small letters.
inline constexpr const char *number_forms_letters[16] = {"1",  "11", "111", "12", "2", "21", "211", "2111",
                                                         "13", "3",  "31",  "311", "4", "5",  "6",   "7"};

constexpr letter_ranks letters_of(const char *spelled)
{
    letter_ranks letters;
    for (const char *p = spelled; *p != '\0'; ++p)
        letters.ranks[letters.count++] = static_cast<unsigned char>(*p - '0');
    return letters;
}

// The ligatures (Ⅱ to Ⅻ but Ⅴ and Ⅹ), in the order of their columns in the
// reading tables, after the letters'.
inline constexpr unsigned ligature_count = [] {
    unsigned count = 0;
    for (const char *spelled : number_forms_letters)
        count += letters_of(spelled).count > 1;
    return count;
}();

consteval std::array<letter_ranks, ligature_count> make_ligatures()
{
    std::array<letter_ranks, ligature_count> ligatures{};
    unsigned count = 0;
    for (const char *spelled : number_forms_letters)
        if (letters_of(spelled).count > 1)
            ligatures[count++] = letters_of(spelled);
    return ligatures;
}

// Each character of U+2160 to U+2188 as the reader sees it; column 0 for the
// reversed and late forms Ↄ ↄ ↅ ↆ, which are no digits.
inline constexpr std::size_t number_forms_count = 0x29;

consteval std::array<numeral_char, number_forms_count> make_number_forms()
{
    std::array<numeral_char, number_forms_count> forms{};
    unsigned ligature = 0;
    for (unsigned i = 0; i < 16; ++i) {
        const letter_ranks letters = letters_of(number_forms_letters[i]);
        const unsigned column = letters.count > 1 ? unicode_ranks + 1 + ligature++ : letters.ranks[0];
        const numeral_char form{static_cast<unsigned char>(column), letters.ranks[letters.count - 1], 3,
                                letters.count, false, false, 0};
        forms[i] = form; // the capitals,
        forms[i + 0x10] = form;
        forms[i + 0x10].small = true; // and the small letters
    }
    // The ranks past M have no small letters.
    forms[0x20] = {7, 7, 3, 1, false, false, 0};    // ↀ, an old M
    forms[0x21] = {8, 8, 3, 1, false, false, 0};    // ↁ
    forms[0x22] = {9, 9, 3, 1, false, false, 0};    // ↂ
    forms[0x27] = {10, 10, 3, 1, false, false, 0};  // ↇ
    forms[0x28] = {11, 11, 3, 1, false, false, 0};  // ↈ
    return forms;
}
inline constexpr std::array<numeral_char, number_forms_count> number_forms = make_number_forms();

// The Unicode script: ASCII letters and Number Forms characters, ↈ on top.
struct unicode_script {
    static constexpr reading_tables<unicode_ranks, std::uint32_t, ligature_count> tables =
        make_reading_tables<unicode_ranks, std::uint32_t, ligature_count>(make_ligatures());
    static_assert(tables.decades == unicode_decades);

    // The numeral letter at p, p before last, into c: an ASCII digit letter,
    // or a Number Forms digit in UTF-8 (a letter, or a ligature that stands
    // for several). Column 0 and size 0 where none starts at p; then
    // incomplete tells whether [p, last) is the start of one's UTF-8, cut
    // short by last. The ranks past M (ↀ ↁ ↂ ↇ ↈ) have no small letters and
    // count as capitals.
    static constexpr void read_char(numeral_char &c, const char *p, const char *last) noexcept
    {
        const auto lead = static_cast<unsigned char>(*p);
        c = {};
        if (lead < 0x80) {
            ascii_script::read_char(c, p, last);
            if (c.column == 0)
                c = {};
            return;
        }
        // U+2160 to U+217F is E2 85 A0 to E2 85 BF; U+2180 to U+2188, E2 86 80 to E2 86 88.
        if (lead != 0xE2)
            return;
        if (p + 1 == last) {
            c.incomplete = true;
            return;
        }
        const auto second = static_cast<unsigned char>(p[1]);
        if (second != 0x85 && second != 0x86)
            return;
        if (p + 2 == last) {
            c.incomplete = true;
            return;
        }
        const auto third = static_cast<unsigned char>(p[2]);
        if (second == 0x85 && third >= 0xA0 && third <= 0xBF)
            c = number_forms[third - 0xA0u];
        else if (second == 0x86 && third >= 0x80 && third <= 0x88)
            c = number_forms[0x20u + (third - 0x80u)];
    }
};

// read_char() of the Unicode script as a value, for callers outside a loop.
constexpr numeral_char numeral_char_at(const char *p, const char *last) noexcept
{
    numeral_char c{};
    unicode_script::read_char(c, p, last);
    return c;
}

} // namespace roman::detail

#endif

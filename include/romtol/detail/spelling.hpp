// How a numeral is spelled: its case, its script (ASCII letters or Unicode's
// Number Forms) and how concise it is (the spreadsheets' forms 0 to 4); and
// the writer of any spelling, which also counts its bytes.
#ifndef ROMTOL_DETAIL_SPELLING_HPP
#define ROMTOL_DETAIL_SPELLING_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/numerals.hpp>
#include <romtol/detail/unicode.hpp>

#include <cstdint>

namespace roman {

// The case in which to_chars() writes a numeral.
enum class letter_case { upper, lower };

// The characters of a numeral: the ASCII letters, or Unicode's Number Forms
// (Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ, and ↁ ↂ ↇ ↈ past M), in UTF-8.
enum class script { ascii, unicode };

// A spelling for to_chars(): concise is 0 for the classic numeral, 1 to 4
// for the spreadsheets' ever more concise forms (499: CDXCIX, LDVLIV, XDIX,
// VDIV, ID).
struct spelling {
    letter_case letters = letter_case::upper;
    script letters_from = script::ascii;
    unsigned concise = 0;
};

namespace detail {

inline constexpr unsigned max_concise = 4;

// Writes at out (unless it is null, to count only) the numeral of value (1
// or more) as s spells it, and returns its size in bytes. The top letter (M,
// or ↈ in Unicode) stands as often as needed; each decade below is written
// with its 1, 5 and 10; a concise form, from the hundreds down, writes a
// decade of 4 or 9 as the pair of the classic larger letter and a smaller
// one moved down as far as s.concise allows and what remains of the value
// pays for.
constexpr std::uintmax_t spell(char *out, std::uintmax_t value, const spelling &s) noexcept
{
    const bool unicode_letters = s.letters_from == script::unicode;
    const bool lower = s.letters == letter_case::lower;
    const unsigned letter_size = unicode_letters ? 3 : 1;
    const unsigned decades = unicode_letters ? unicode_decades : 3;
    const unsigned top = 2 * decades + 1;
    std::uintmax_t size = 0;
    const auto put = [&](unsigned rank) {
        if (out != nullptr && unicode_letters) {
            const std::uint32_t code = unicode_letter(rank, lower);
            *out++ = static_cast<char>(0xE2);
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (out != nullptr) {
            *out++ = static_cast<char>(upper_letter(rank) | (lower ? 'a' - 'A' : 0));
        }
        size += letter_size;
    };
    std::uintmax_t unit = 1;
    for (unsigned d = 0; d < decades; ++d)
        unit *= 10;
    const std::uintmax_t top_count = value / unit;
    if (out == nullptr)
        size += top_count * letter_size;
    else
        for (std::uintmax_t i = 0; i < top_count; ++i)
            put(top);
    std::uintmax_t rest = value % unit;
    for (unsigned d = decades; d-- > 0;) {
        unit /= 10;
        const unsigned one = 2 * d + 1, five = one + 1, ten = one + 2;
        const auto digit = static_cast<unsigned>(rest / unit);
        if (s.concise > 0 && d <= 2 && (digit == 4 || digit == 9)) {
            const unsigned larger = digit == 4 ? five : ten;
            unsigned smaller = one;
            for (unsigned moves = 0; moves < s.concise && smaller > 1; ++moves) {
                if (unicode_value(larger) - unicode_value(smaller - 1) > rest)
                    break;
                --smaller;
            }
            put(smaller);
            put(larger);
            rest -= unicode_value(larger) - unicode_value(smaller);
            continue;
        }
        for (const char *f = decade_forms[digit]; *f != '\0'; ++f)
            put(*f == '1' ? one : *f == '5' ? five : ten);
        rest -= digit * unit;
    }
    return size;
}

} // namespace detail

} // namespace roman

#endif

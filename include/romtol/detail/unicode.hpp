// Numerals in Unicode's Number Forms: the letters as characters (U+2160 to
// U+2188), the single characters of 2 to 12 (Ⅱ to Ⅻ), and the ranks past M
// (ↁ ↂ ↇ ↈ, 5000 to 100,000). Their reading: UTF-8 decoded into ranks, then
// valued and checked as the ASCII scanner does, with eleven ranks.
#ifndef ROMTOL_DETAIL_UNICODE_HPP
#define ROMTOL_DETAIL_UNICODE_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/integer.hpp>
#include <romtol/detail/scan.hpp>
#include <romtol/detail/strict.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace roman::detail {

// Ranks 1 to 7 are I to M, as in ASCII; then the four past M.
inline constexpr unsigned unicode_ranks = 11;
inline constexpr unsigned unicode_decades = 5; // units to ten thousands; ↈ on top

// The value of a digit of each rank: those of the ASCII tables up to M, then
// 5000 to 100,000.
constexpr std::uint32_t unicode_value(unsigned rank)
{
    constexpr std::uint32_t past_m[] = {5000, 10000, 50000, 100000};
    return rank <= 7 ? rank_value(rank) : past_m[rank - 8];
}

// The code point of the letter of each rank: capitals, and small letters
// where Unicode has them (I to M); the ranks past M serve both cases.
constexpr std::uint32_t unicode_letter(unsigned rank, bool lower)
{
    constexpr std::uint32_t capitals[] = {0, 0x2160, 0x2164, 0x2169, 0x216C, 0x216D, 0x216E, 0x216F,
                                          0x2181, 0x2182, 0x2187, 0x2188};
    return capitals[rank] + (lower && rank <= 7 ? 0x10 : 0);
}

// What each character of U+2160 to U+2188 stands for: up to four ranks (Ⅷ is
// V I I I), none for the reversed and late forms, which are no digits.
struct number_form {
    std::array<unsigned char, 4> ranks;
    unsigned char count;
};

consteval std::array<number_form, 0x29> make_number_forms()
{
    // The letters of the single characters of 1 to 12, and of L C D M.
    constexpr const char *spelled[16] = {"1",   "11", "111", "12", "2",   "21", "211", "2111",
                                         "13",  "3",  "31",  "311", "4",  "5",  "6",   "7"};
    std::array<number_form, 0x29> forms{};
    for (unsigned i = 0; i < 16; ++i) {
        number_form form{};
        for (const char *p = spelled[i]; *p != '\0'; ++p)
            form.ranks[form.count++] = static_cast<unsigned char>(*p - '0');
        forms[i] = forms[i + 0x10] = form; // capitals, and small letters
    }
    forms[0x20] = {{7, 0, 0, 0}, 1}; // ↀ, an old M
    forms[0x21] = {{8, 0, 0, 0}, 1}; // ↁ
    forms[0x22] = {{9, 0, 0, 0}, 1}; // ↂ
    forms[0x27] = {{10, 0, 0, 0}, 1}; // ↇ
    forms[0x28] = {{11, 0, 0, 0}, 1}; // ↈ
    return forms;
}
inline constexpr std::array<number_form, 0x29> number_forms = make_number_forms();

// The digit at p, an ASCII letter or a Number Forms character in UTF-8, and
// how many bytes it takes; size 0 where there is none (nor a whole UTF-8
// sequence of one before last).
struct unicode_digit {
    number_form form;
    unsigned size;
};

template <class Sentinel>
constexpr unicode_digit decode_digit(const char *p, Sentinel last)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) {
        const unsigned rank = digits.rank[lead];
        return {{{static_cast<unsigned char>(rank), 0, 0, 0}, static_cast<unsigned char>(rank != 0)}, rank != 0 ? 1u : 0u};
    }
    // U+2160 to U+217F is E2 85 A0 to E2 85 BF; U+2180 to U+2188, E2 86 80 to E2 86 88.
    if (lead != 0xE2 || p + 1 == last || p + 2 == last)
        return {{}, 0};
    const auto second = static_cast<unsigned char>(p[1]), third = static_cast<unsigned char>(p[2]);
    unsigned index = 0x29;
    if (second == 0x85 && third >= 0xA0 && third <= 0xBF)
        index = third - 0xA0u;
    else if (second == 0x86 && third >= 0x80 && third <= 0x88)
        index = 0x20u + (third - 0x80u);
    if (index >= 0x29 || number_forms[index].count == 0)
        return {{}, 0};
    return {number_forms[index], 3};
}

struct unicode_tables {
    // step[12 * pending + rank], as in digit_tables.
    std::array<std::uint32_t, 12 * 12> step{};
    std::array<unsigned char, 12 * strict_states_for(unicode_decades)> strict{};
};

consteval unicode_tables make_unicode_tables()
{
    unicode_tables t;
    for (unsigned pending = 0; pending <= unicode_ranks; ++pending) {
        for (unsigned rank = 1; rank <= unicode_ranks; ++rank) {
            const std::uint32_t value = unicode_value(rank), before = unicode_value(pending);
            t.step[12 * pending + rank] = rank > pending ? value - 2 * before : value;
        }
    }
    for (unsigned state = 0; state < strict_states_for(unicode_decades); ++state)
        for (unsigned rank = 1; rank <= unicode_ranks; ++rank)
            t.strict[12 * state + rank] = static_cast<unsigned char>(strict_next<unicode_decades>(state, rank));
    return t;
}
inline constexpr unicode_tables unicode = make_unicode_tables();

// scan() for a run of ASCII letters and Number Forms characters. Every step
// is checked against T's maximum: this path is not the hot one.
template <class T, bool strict = false>
constexpr scan_result<T> scan_unicode(const char *first, const char *last) noexcept
{
    constexpr auto max = as<std::uintmax_t>(std::numeric_limits<T>::max());
    std::uintmax_t total = 0;
    unsigned pending = 0, state = strict_start;
    bool out_of_range = false;
    const char *p = first;
    while (p != last) {
        const unicode_digit digit = decode_digit(p, last);
        if (digit.size == 0)
            break;
        for (unsigned i = 0; i < digit.form.count; ++i) {
            const unsigned rank = digit.form.ranks[i];
            if constexpr (strict) {
                state = unicode.strict[12 * state + rank];
                if (state == strict_malformed)
                    return {p, as<T>(total), out_of_range, true};
            }
            const std::uint32_t step = unicode.step[12 * pending + rank];
            if (out_of_range || step > max - total)
                out_of_range = true;
            else
                total += step;
            pending = rank;
        }
        p += digit.size;
    }
    return {p, as<T>(total), out_of_range, false};
}

} // namespace roman::detail

#endif

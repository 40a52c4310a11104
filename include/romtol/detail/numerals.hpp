// The numeral table: the canonical numerals of 0 to 999, built at compile
// time from the digit tables, and the writer that copies them out.
#ifndef ROMTOL_DETAIL_NUMERALS_HPP
#define ROMTOL_DETAIL_NUMERALS_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/integer.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace roman::detail {

// The canonical numerals of 0 to 999, in upper case: the hundreds, the tens
// and the units, each written with the 1, the 5 and the 10 of its decade.
struct short_numeral {
    std::array<char, 15> letters; // DCCCLXXXVIII, the longest, has 12
    unsigned char length;         // and 16 bytes in all, a shift to index
};

// How a decade writes each digit: 1 for its one, 5 for its five, T for its
// ten.
inline constexpr const char *decade_forms[10] = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1T"};

consteval std::array<short_numeral, 1000> make_short_numerals()
{
    std::array<short_numeral, 1000> numerals{};
    for (unsigned n = 0; n < 1000; ++n) {
        short_numeral &numeral = numerals[n];
        numeral.length = 0;
        const unsigned places[3] = {n / 100, n / 10 % 10, n % 10};
        for (unsigned i = 0; i < 3; ++i) {
            const unsigned one = 2 * (2 - i) + 1; // the rank of the decade's 1
            for (const char *f = decade_forms[places[i]]; *f != '\0'; ++f) {
                const unsigned rank = *f == '1' ? one : *f == '5' ? one + 1 : one + 2;
                numeral.letters[numeral.length++] = upper_letter(rank);
            }
        }
    }
    return numerals;
}

inline constexpr std::array<short_numeral, 1000> short_numerals = make_short_numerals();

// Writes count letters M, then the letters of a short numeral, each ORed with
// fold (0, or the bit that makes an ASCII letter lower case), and returns the
// end. Only those bytes are written: at run time in a few fixed moves, which
// read no further than the short numeral's 15 letters.
constexpr char *write_numeral(char *out, std::uintmax_t count, const short_numeral &numeral,
                              char fold) noexcept
{
    const char m = static_cast<char>(upper_letter(7) | fold);
    const std::size_t size = numeral.length;
    const char *from = numeral.letters.data();
    if (std::is_constant_evaluated()) {
        for (; count > 0; --count)
            *out++ = m;
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<char>(from[i] | fold);
        return out + size;
    }
    // Up to 3999, at most three M, in fixed moves; beyond that, memset().
    if (count > 0 && count <= 3) {
        out[0] = m;
        out[count / 2] = m;
        out[count - 1] = m;
    } else if (count > 3) {
        std::memset(out, m, as<std::size_t>(count));
    }
    out += count;
    const std::uint64_t fold8 = 0x0101010101010101u * static_cast<unsigned char>(fold);
    const auto move = [fold8](char *to, const char *source, std::size_t width) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, source, width);
        bytes |= fold8;
        std::memcpy(to, &bytes, width);
    };
    if (size >= 8) { // two moves of 8, overlapping
        move(out, from, 8);
        move(out + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        move(out, from, 4);
        move(out + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        out[0] = static_cast<char>(from[0] | fold);
        out[size / 2] = static_cast<char>(from[size / 2] | fold);
        out[size - 1] = static_cast<char>(from[size - 1] | fold);
    }
    return out + size;
}

} // namespace roman::detail

#endif

// The tables of the Roman digits, built at compile time: every reading and
// writing of numerals in this library goes through them.
#ifndef ROMTOL_DETAIL_DIGITS_HPP
#define ROMTOL_DETAIL_DIGITS_HPP

#include <romtol/detail/strict.hpp>

#include <array>
#include <climits>
#include <cstddef>

namespace roman::detail {

// The tables below have one entry for each of the 256 values of a byte.
static_assert(CHAR_BIT == 8, "the digit tables assume 8-bit bytes");

// Only the seven ASCII letters, in either case, are digits, whatever the
// locale: folding case through the locale's tolower() would misread I in
// Turkish.
struct digit_tables {
    // The value of every byte as a digit, 0 for a byte that is none.
    std::array<unsigned short, 256> value{};
    // The rank of every byte as a digit, 1 (I) to 7 (M), 0 for none.
    std::array<unsigned char, 256> rank{};
    // The lower-case letter of each rank, 1 to 7.
    std::array<char, 8> letter{};
    // step[8 * pending + rank]: how much the value of the digits read so far
    // grows when a digit of this rank follows one of the pending rank (0
    // for none yet). The pending digit counts negative when the new one is
    // greater, so the step is then the new digit less twice the pending one.
    std::array<unsigned short, 64> step{};
    // strict[8 * state + rank]: the strict reading's state after a digit of
    // this rank.
    std::array<unsigned char, 8 * strict_states> strict{};
};

consteval digit_tables make_digit_tables()
{
    constexpr char roman_digits[] = "ivxlcdm";
    constexpr unsigned short roman_values[] = {1, 5, 10, 50, 100, 500, 1000};
    digit_tables t;
    for (std::size_t i = 0; roman_digits[i] != '\0'; ++i) {
        const auto lower = static_cast<unsigned char>(roman_digits[i]);
        const auto upper = static_cast<unsigned char>(lower - ('a' - 'A'));
        t.value[lower] = t.value[upper] = roman_values[i];
        t.rank[lower] = t.rank[upper] = static_cast<unsigned char>(i + 1);
        t.letter[i + 1] = roman_digits[i];
    }
    for (std::size_t pending = 0; pending <= 7; ++pending) {
        for (std::size_t rank = 1; rank <= 7; ++rank) {
            const int value = roman_values[rank - 1];
            const int before = pending == 0 ? 0 : roman_values[pending - 1];
            const int step = rank > pending ? value - 2 * before : value;
            t.step[8 * pending + rank] = static_cast<unsigned short>(step);
        }
    }
    for (unsigned state = 0; state < strict_states; ++state)
        for (unsigned rank = 1; rank <= 7; ++rank)
            t.strict[8 * state + rank] = static_cast<unsigned char>(strict_next(state, rank));
    return t;
}

inline constexpr digit_tables digits = make_digit_tables();

// The value of a digit of each rank, and its upper-case letter.
constexpr unsigned rank_value(unsigned rank)
{
    return digits.value[static_cast<unsigned char>(digits.letter[rank])];
}

constexpr char upper_letter(unsigned rank)
{
    return static_cast<char>(digits.letter[rank] - ('a' - 'A'));
}

// The value never falls as digits are read (the least step is X after V:
// 10 - 2*5), which is what lets the scanner see overflow at its first step.
// The decades of the strict reading need each rank to be worth 5 or 2 times
// the one below, in turn.
static_assert([] {
    for (unsigned rank = 1; rank <= 7; ++rank) {
        for (unsigned pending = 1; pending < rank; ++pending)
            if (rank_value(rank) < 2 * rank_value(pending))
                return false;
        if (rank > 1 && rank_value(rank) != rank_value(rank - 1) * (rank % 2 == 0 ? 5 : 2))
            return false;
    }
    return true;
}());

// Only the low eight bits of c count, so a negative char and its unsigned
// char value give the same answer.
constexpr int roman_digit_value(int c) noexcept
{
    return digits.value[static_cast<unsigned char>(c)];
}

} // namespace roman::detail

#endif

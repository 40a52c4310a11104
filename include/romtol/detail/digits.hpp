// The tables of the Roman digits, built at compile time: every reading and
// writing of numerals in this library goes through them. The reader's tables
// of a script: which characters are digits and of what rank (digit_tables for
// ASCII, number_forms in unicode.hpp), the value of each rank, and for each
// pending rank or strict state the step or state that a digit's rank leads to
// (reading_tables).
#ifndef ROMTOL_DETAIL_DIGITS_HPP
#define ROMTOL_DETAIL_DIGITS_HPP

#include <romtol/detail/strict.hpp>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace roman::detail {

// The tables below have one entry for each of the 256 values of a byte.
static_assert(CHAR_BIT == 8, "the digit tables assume 8-bit bytes");

// The value of each rank: I V X L C D M, then the four past M that Unicode
// has (ↁ ↂ ↇ ↈ, or the apostrophus, or V̅ X̅ L̅ C̅ under a bar), then D̅ and M̅.
// Rank 0 is no digit. A bar makes a letter's rank 6 more: 1000 times its value.
inline constexpr std::array<std::uint32_t, 14> rank_values = {0,     1,     5,      10,     50,
                                                              100,   500,   1000,   5000,   10000,
                                                              50000, 100000, 500000, 1000000};
inline constexpr unsigned barred_ranks = 6;

// The value of a digit of each rank.
constexpr unsigned rank_value(unsigned rank)
{
    return rank_values[rank];
}

// The value never falls as digits are read (the least steps are X after V,
// 10 - 2*5, and ↂ after ↁ), which is what lets the scanner see overflow at
// its first step. The decades of the strict reading need each rank to be
// worth 5 or 2 times the one below, in turn.
static_assert([] {
    for (unsigned rank = 1; rank < rank_values.size(); ++rank) {
        for (unsigned pending = 1; pending < rank; ++pending)
            if (rank_value(rank) < 2 * rank_value(pending))
                return false;
        if (rank > 1 && rank_value(rank) != rank_value(rank - 1) * (rank % 2 == 0 ? 5 : 2))
            return false;
    }
    return true;
}());

// The letters that a character of a script stands for, by rank and in
// order: one for a letter, two to four for a ligature (Ⅷ is V I I I).
struct letter_ranks {
    std::array<unsigned char, 4> ranks{};
    unsigned char count = 0;
};

// The reader's steps through a script whose top letter has rank top (7 for
// M, 11 for ↈ) and which has so many ligatures. A column for each kind of
// character: 0 for none, then the letters by rank, then the ligatures; a row
// for each pending rank, or strict state. A ligature is one column, the sum
// of its letters' steps, so that the reader takes one step a character.
// counted_tops: so many of the top letter first have strict states of their
// own, after the others, and only the next one leads to strict_top; the
// scanner takes a run past them whole (scan.hpp), and a run as short as in
// the numerals to 3999 costs it no test.
template <unsigned top, class Step, unsigned ligatures = 0, unsigned counted_tops = 0>
struct reading_tables {
    static constexpr unsigned width = top + 1 + ligatures;
    static constexpr unsigned decades = (top - 1) / 2;
    static constexpr unsigned first_counted_top = strict_states_for(decades);
    static constexpr unsigned strict_states = first_counted_top + counted_tops;
    // step[width * pending + column]: how much the value of the digits read
    // so far grows when a character of this column follows a letter of the
    // pending rank (0 for none yet). A letter counts negative when the next
    // one is greater, so the step of that one is its value less twice the
    // pending one's.
    std::array<Step, (top + 1) * width> step{};
    // strict[width * state + column]: the strict reading's state after a
    // character of this column.
    std::array<unsigned char, strict_states * width> strict{};
    // Up to the maximum less the greatest step, no step overflows.
    std::uint32_t largest_step = 0;
};

// The step of a character that stands for letters, after a letter of the
// pending rank.
constexpr std::uint32_t letters_step(const letter_ranks &letters, unsigned pending)
{
    std::uint32_t step = 0;
    for (unsigned i = 0, before = pending; i < letters.count; before = letters.ranks[i++]) {
        const unsigned rank = letters.ranks[i];
        step += rank > before ? rank_values[rank] - 2 * rank_values[before] : rank_values[rank];
    }
    return step;
}

template <unsigned top, class Step, unsigned ligatures = 0, unsigned counted_tops = 0>
consteval reading_tables<top, Step, ligatures, counted_tops>
make_reading_tables(const std::array<letter_ranks, ligatures> &spelled = {})
{
    using tables = reading_tables<top, Step, ligatures, counted_tops>;
    tables t;
    for (unsigned column = 1; column < tables::width; ++column) {
        const letter_ranks letters = column <= top ? letter_ranks{{static_cast<unsigned char>(column)}, 1}
                                                   : spelled[column - top - 1];
        for (unsigned pending = 0; pending <= top; ++pending) {
            const std::uint32_t step = letters_step(letters, pending);
            t.step[tables::width * pending + column] = static_cast<Step>(step);
            t.largest_step = step > t.largest_step ? step : t.largest_step;
        }
        for (unsigned state = 0; state < strict_states_for(tables::decades); ++state) {
            unsigned next = state;
            for (unsigned i = 0; i < letters.count; ++i)
                next = strict_next<tables::decades>(next, letters.ranks[i]);
            // A ligature stands for the end of a numeral, what to_chars()
            // writes there (ⅯⅯⅩⅫ): nothing may follow it.
            if (letters.count > 1 && next != strict_malformed)
                next = strict_ended;
            t.strict[tables::width * state + column] = static_cast<unsigned char>(next);
        }
    }
    // The counted top letters: each as strict_top, but for the top letter,
    // which leads to the next of them.
    for (unsigned count = 0; count < counted_tops; ++count) {
        const unsigned state = tables::first_counted_top + count;
        for (unsigned column = 1; column < tables::width; ++column)
            t.strict[tables::width * state + column] = t.strict[tables::width * strict_top + column];
        t.strict[tables::width * state + top] =
            static_cast<unsigned char>(count + 1 < counted_tops ? state + 1 : strict_top);
    }
    if (counted_tops > 0)
        t.strict[tables::width * strict_start + top] = static_cast<unsigned char>(tables::first_counted_top);
    return t;
}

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
    // The reader's steps, with M on top, and MMM counted (see
    // reading_tables). Beside the byte tables, so that one register
    // addresses them all.
    reading_tables<7, unsigned short, 0, 3> reading = make_reading_tables<7, unsigned short, 0, 3>();
};

consteval digit_tables make_digit_tables()
{
    constexpr char roman_digits[] = "ivxlcdm";
    digit_tables t;
    for (std::size_t i = 0; roman_digits[i] != '\0'; ++i) {
        const auto lower = static_cast<unsigned char>(roman_digits[i]);
        const auto upper = static_cast<unsigned char>(lower - ('a' - 'A'));
        t.value[lower] = t.value[upper] = static_cast<unsigned short>(rank_values[i + 1]);
        t.rank[lower] = t.rank[upper] = static_cast<unsigned char>(i + 1);
        t.letter[i + 1] = roman_digits[i];
    }
    return t;
}

inline constexpr digit_tables digits = make_digit_tables();

// The upper-case letter of a digit of each rank.
constexpr char upper_letter(unsigned rank)
{
    return static_cast<char>(digits.letter[rank] - ('a' - 'A'));
}

// A character at p as the reader sees it: its column of the reading tables
// (0 where no digit starts at p), the rank of its last letter, its size in
// bytes, how many letters it stands for, and whether it is a small letter.
// incomplete: no digit starts at p, but the bytes up to the end of the
// range begin the UTF-8 of one, cut short there. bad: for a malformed mark
// (an unclosed ((|)), how far after p its first bad byte is.
struct numeral_char {
    unsigned char column;
    unsigned char last_rank;
    unsigned char size;
    unsigned char letters;
    bool small;
    bool incomplete;
    unsigned char bad;
};

// The ASCII script: a digit is a byte and a letter, its column its rank.
struct ascii_script {
    static constexpr const reading_tables<7, unsigned short, 0, 3> &tables = digits.reading;

    template <class Sentinel>
    static constexpr void read_char(numeral_char &c, const char *p, Sentinel) noexcept
    {
        const auto byte = static_cast<unsigned char>(*p);
        const unsigned char rank = digits.rank[byte];
        c = {rank, rank, 1, 1, byte >= 'a', false, 0};
    }
};

// Only the low eight bits of c count, so a negative char and its unsigned
// char value give the same answer.
constexpr int roman_digit_value(int c) noexcept
{
    return digits.value[static_cast<unsigned char>(c)];
}

} // namespace roman::detail

#endif

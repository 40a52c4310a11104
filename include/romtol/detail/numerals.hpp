// The one writer of numerals, in every spelling: how a decade is written,
// the table of the numerals of 0 to 999 built from it for the plain
// spelling, and the count of a numeral's bytes. The spelling comes as plain
// parameters (lower, unicode_letters, concise, marks): its public type is in
// <romtol/spelling.hpp>, above this folder.
#ifndef ROMTOL_DETAIL_NUMERALS_HPP
#define ROMTOL_DETAIL_NUMERALS_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/integer.hpp>
#include <romtol/detail/unicode.hpp>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <utility>

namespace roman::detail {

inline constexpr unsigned max_concise = 4;

// Whether writing a char through an Out cannot throw: true for a char
// pointer, so that to_chars() and the C functions over it need no handler
// for exceptions (a C program links the static library without C++'s
// runtime), while a formatter's iterator may throw as it grows its buffer.
template <class Out>
inline constexpr bool writes_without_throwing = noexcept(*std::declval<Out &>()++ = char{});

// How the thousands past the classic letters are marked, in the order of
// roman::large_numbers: not at all (M runs), by a bar over letters (U+0305
// after each, or '_' after them), or by the apostrophus.
enum class marks : unsigned char { none, overline, underscore, apostrophus };

// The largest values that the vinculum (3999 thousands and 999) and the
// apostrophus (three of its 100,000) write; 0 has a numeral, N, only when
// asked for.
inline constexpr std::uint32_t max_vinculum = 3'999'999;
inline constexpr std::uint32_t max_apostrophus = 399'999;
inline constexpr char zero_letter = 'N';

// The ASCII apostrophus of the ranks past M: 5000, 10,000, 50,000, 100,000.
inline constexpr const char *apostrophus_forms[4] = {"|))", "((|))", "|)))", "(((|)))"};

constexpr unsigned apostrophus_size(unsigned rank)
{
    if (rank <= 7)
        return 1;
    unsigned size = 0;
    for (const char *f = apostrophus_forms[rank - 8]; *f != '\0'; ++f)
        ++size;
    return size;
}

// The overline, U+0305 COMBINING OVERLINE, that bars the letter before it.
inline constexpr unsigned char overline[2] = {0xCC, 0x85};

// The rank of the top letter, which stands as often as the value needs: M
// in ASCII, ↈ in Unicode. Below it, a decade each for the units, the tens
// and so on, written with the decade's 1, 5 and 10.
constexpr unsigned top_rank(bool unicode_letters)
{
    return 2 * (unicode_letters ? unicode_decades : 3) + 1;
}

// How a decade writes each digit: 1 for its one, 5 for its five, T for its
// ten.
inline constexpr const char *decade_forms[10] = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1T"};

// Calls put(rank) for each letter of the numeral of rest, which is below the
// value of the top letter, from the decade below that letter down. A concise
// form, from the hundreds down, writes a decade of 4 or 9 as the pair of the
// classic larger letter and a smaller one moved down as far as concise
// allows and what remains of rest pays for.
template <class Put>
constexpr void spell_below_top(std::uintmax_t rest, unsigned top, unsigned concise, Put put) noexcept(noexcept(put(1u)))
{
    for (unsigned decade = top / 2; decade-- > 0;) {
        const unsigned one = 2 * decade + 1, five = one + 1, ten = one + 2;
        const std::uintmax_t unit = unicode_value(one);
        const auto digit = as<unsigned>(rest / unit);
        if (concise > 0 && decade <= 2 && (digit == 4 || digit == 9)) {
            const unsigned larger = digit == 4 ? five : ten;
            unsigned smaller = one;
            for (unsigned moves = 0; moves < concise && smaller > 1; ++moves) {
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
}

// The plain numerals of 0 to 999, in upper case, for the plain spelling's
// quick path: one lookup and a few fixed moves.
struct short_numeral {
    std::array<char, 15> letters; // DCCCLXXXVIII, the longest, has 12
    unsigned char length;         // and 16 bytes in all, a shift to index
};

consteval std::array<short_numeral, 1000> make_short_numerals()
{
    std::array<short_numeral, 1000> numerals{};
    for (unsigned n = 0; n < 1000; ++n) {
        short_numeral &numeral = numerals[n];
        spell_below_top(n, top_rank(false), 0,
                        [&numeral](unsigned rank) noexcept { numeral.letters[numeral.length++] = upper_letter(rank); });
    }
    return numerals;
}

inline constexpr std::array<short_numeral, 1000> short_numerals = make_short_numerals();

// The same numerals for the plain spelling's writer at run time, each at the
// end of its 16 bytes after M and its length: moved to end where a numeral
// ends, an entry writes the last letters and the M before them, so that a
// numeral is a run of M and one move, with no branch on the letters' count.
struct plain_numeral {
    unsigned char length;
    std::array<char, 15> letters; // right-aligned, after M
};

// One entry more than the numerals, blank: what a move of 16 bytes from the
// last numeral's first letter reads past it (copy_plain_tail_padded()).
consteval std::array<plain_numeral, 1001> make_plain_numerals()
{
    std::array<plain_numeral, 1001> numerals{};
    for (std::size_t n = 0; n < 1000; ++n) {
        const short_numeral &from = short_numerals[n];
        plain_numeral &to = numerals[n];
        to.length = from.length;
        const std::size_t ms = to.letters.size() - from.length;
        for (std::size_t i = 0; i < ms; ++i)
            to.letters[i] = upper_letter(7);
        for (std::size_t i = 0; i < from.length; ++i)
            to.letters[ms + i] = from.letters[i];
    }
    return numerals;
}

inline constexpr std::array<plain_numeral, 1001> plain_numerals = make_plain_numerals();

// The bytes of the numeral of value (1 or more), of an unsigned type (in
// its own width, a division by 1000 is cheaper for the narrower ones): a
// byte a letter in ASCII, three in Unicode, whose letters are all U+2160 to
// U+2188.
template <class Unsigned>
constexpr std::uintmax_t marked_numeral_bytes(Unsigned value, marks m) noexcept;

// The apostrophus of each digit of the thousands (0 to 9) and of the ten
// thousands (10 to 19), built by spell_below_top(): 4000 is M|)), 90,000
// ((|))(((|))). A numeral in the apostrophus is as many (((|))) as it
// takes, one of each, then a short numeral.
struct apostrophus_digit {
    std::array<char, 19> bytes; // |)))((|))((|))((|)), 80,000, the longest
    unsigned char size;
};

consteval std::array<apostrophus_digit, 20> make_apostrophus_digits()
{
    std::array<apostrophus_digit, 20> table{};
    for (unsigned place = 0; place < 2; ++place) {
        for (unsigned digit = 0; digit < 10; ++digit) {
            apostrophus_digit &a = table[10 * place + digit];
            spell_below_top(digit * (place == 0 ? 1000u : 10'000u), top_rank(true), 0, [&a](unsigned rank) noexcept {
                if (rank <= 7)
                    a.bytes[a.size++] = upper_letter(rank);
                else
                    for (const char *f = apostrophus_forms[rank - 8]; *f != '\0'; ++f)
                        a.bytes[a.size++] = *f;
            });
        }
    }
    return table;
}

inline constexpr std::array<apostrophus_digit, 20> apostrophus_digits = make_apostrophus_digits();

template <class Unsigned>
constexpr std::uintmax_t numeral_bytes(Unsigned value, bool unicode_letters, unsigned concise,
                                       marks m = marks::none) noexcept
{
    if (m != marks::none || value == 0)
        return marked_numeral_bytes(value, m);
    if (!unicode_letters && concise == 0)
        return value / 1000u + short_numerals[as<std::size_t>(value % 1000u)].length;
    const unsigned top = top_rank(unicode_letters);
    std::uintmax_t letters = value / unicode_value(top);
    spell_below_top(value % unicode_value(top), top, concise, [&letters](unsigned) noexcept { ++letters; });
    return letters * (unicode_letters ? 3 : 1);
}

// numeral_bytes() of N for 0, and of the marked spellings, whose letters
// are ASCII and classic: a barred letter takes three bytes (the letter and
// U+0305), an underscore one after them all; the apostrophus 3 to 7 a rank
// past M.
template <class Unsigned>
constexpr std::uintmax_t marked_numeral_bytes(Unsigned value, marks m) noexcept
{
    if (value == 0)
        return 1;
    if (m == marks::apostrophus) {
        const std::uintmax_t rest = value % 100'000u;
        return value / 100'000u * apostrophus_size(top_rank(true)) +
               apostrophus_digits[10 + as<std::size_t>(rest / 10'000u)].size +
               apostrophus_digits[as<std::size_t>(rest / 1000u % 10u)].size +
               short_numerals[as<std::size_t>(rest % 1000u)].length;
    }
    const auto plain_bytes = [](std::uintmax_t n) {
        return n / 1000u + short_numerals[as<std::size_t>(n % 1000u)].length;
    };
    if (value < 4000)
        return plain_bytes(value);
    return plain_bytes(value / 1000u) * (m == marks::overline ? 3 : 1) + (m == marks::underscore ? 1 : 0) +
           plain_bytes(value % 1000u);
}

// Copies width bytes (at most 8) from source to to at run time, each ORed
// with fold, in one load and one store. This and copy_folded() are always
// inlined: g++ -O3 called them out of line from the marked writers.
[[gnu::always_inline]] inline void move_folded(char *to, const char *source, std::size_t width, char fold) noexcept
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, source, width);
    bytes |= 0x0101010101010101u * static_cast<unsigned char>(fold);
    std::memcpy(to, &bytes, width);
}

// Copies size bytes (at most 32) from source to to at run time, each ORed
// with fold, in a few moves that overlap rather than a loop of bytes; reads
// and writes no byte outside the size bytes of each.
[[gnu::always_inline]] inline char *copy_folded(char *to, const char *source, std::size_t size, char fold) noexcept
{
    if (size >= 16) { // four moves of 8, the last two overlapping the first
        move_folded(to, source, 8, fold);
        move_folded(to + 8, source + 8, 8, fold);
        move_folded(to + size - 16, source + size - 16, 8, fold);
        move_folded(to + size - 8, source + size - 8, 8, fold);
    } else if (size >= 8) {
        move_folded(to, source, 8, fold);
        move_folded(to + size - 8, source + size - 8, 8, fold);
    } else if (size >= 4) {
        move_folded(to, source, 4, fold);
        move_folded(to + size - 4, source + size - 4, 4, fold);
    } else if (size > 0) {
        to[0] = static_cast<char>(source[0] | fold);
        to[size / 2] = static_cast<char>(source[size / 2] | fold);
        to[size - 1] = static_cast<char>(source[size - 1] | fold);
    }
    return to + size;
}

// Writes thousands letters M, then the letters of a short numeral, each ORed
// with fold (0, or the bit that makes an ASCII letter lower case), and
// returns the end. Into a char buffer at run time in a few fixed moves,
// which read no further than the short numeral's 15 letters.
template <class Out>
constexpr Out copy_short_numeral(Out out, std::uintmax_t thousands, const short_numeral &numeral, char fold) noexcept(
    writes_without_throwing<Out>)
{
    const char m = static_cast<char>(upper_letter(7) | fold);
    const std::size_t size = numeral.length;
    const char *from = numeral.letters.data();
    if constexpr (std::is_same_v<Out, char *>) {
        if (!std::is_constant_evaluated()) {
            // Up to 3999, at most three M, in fixed moves; beyond that, memset().
            if (thousands > 0 && thousands <= 3) {
                out[0] = m;
                out[thousands / 2] = m;
                out[thousands - 1] = m;
            } else if (thousands > 3) {
                std::memset(out, m, as<std::size_t>(thousands));
            }
            return copy_folded(out + thousands, from, size, fold);
        }
    }
    for (; thousands > 0; --thousands)
        *out++ = m;
    for (const char *p = from; p != from + size; ++p)
        *out++ = static_cast<char>(*p | fold);
    return out;
}

// Writes the last size bytes (up to 15) of numeral's entry, its letters
// and as many M before them as size leaves, each ORed with fold, into a
// char buffer at run time, and returns the end: two moves, overlapping.
// Apart from copy_plain_numeral(), so that a caller below 4000 (ltorom())
// has no call of memset() to save registers for.
inline char *copy_plain_tail(char *out, std::size_t size, const plain_numeral &numeral, char fold) noexcept
{
    static_assert(sizeof(plain_numeral) == 16);
    const auto entry = reinterpret_cast<const char *>(&numeral);
    const char *from = entry + 16 - size;
    if (size >= 8) {
        move_folded(out, from, 8, fold);
        move_folded(out + size - 8, entry + 8, 8, fold);
    } else if (size >= 4) {
        move_folded(out, from, 4, fold);
        move_folded(out + size - 4, entry + 12, 4, fold);
    } else if (size > 0) {
        out[0] = static_cast<char>(from[0] | fold);
        out[size / 2] = static_cast<char>(from[size / 2] | fold);
        out[size - 1] = static_cast<char>(entry[15] | fold);
    }
    return out + size;
}

// The classic numeral of a value below 4000 at run time: the last size
// bytes of one entry of the plain numerals, its M among them, for
// copy_plain_tail(). The thousands by one multiply, exact below 4000
// (4195 / 2^22 exceeds 1 / 1000 by less than 1 / (1000 * 4000)): clang,
// knowing the range, divided in four steps.
struct plain_tail {
    const plain_numeral *entry;
    std::size_t size;
};

[[gnu::always_inline]] inline plain_tail plain_tail_below_4000(std::uint32_t value) noexcept
{
    const std::uint32_t thousands = (value * 4195u) >> 22;
    const plain_numeral &entry = plain_numerals[value - thousands * 1000u];
    return {&entry, thousands + std::size_t{entry.length}};
}

// The classic numeral below 4000 at out, each byte ORed with fold, in one
// move of 16 bytes from its first letter on, with no branch on its size,
// for a buffer with 16 bytes of room at out: past the numeral's own, the
// bytes it writes are the next entry's and stand for nothing. Where a
// caller has that room, as a program's output buffer does, the numeral
// costs what a copy from a table of whole numerals costs.
[[gnu::always_inline]] inline char *copy_plain_tail_padded(char *out, const plain_tail &numeral, char fold) noexcept
{
    const char *const from = reinterpret_cast<const char *>(numeral.entry + 1) - numeral.size;
    move_folded(out, from, 8, fold);
    move_folded(out + 8, from + 8, 8, fold);
    return out + numeral.size;
}

// Writes thousands letters M, then the letters of numeral, each ORed with
// fold, into a char buffer at run time, and returns the end; writes no byte
// past the numeral's. Up to 15 bytes, the numeral is the entry's last bytes,
// its M among them; from 16 on, the entry ends it in one move of 16 bytes,
// whose first, the length, the run of M written after it overwrites. Always
// inlined: at -O2, g++ called it from the classic writer's loop.
[[gnu::always_inline]] inline char *copy_plain_numeral(char *out, std::uintmax_t thousands,
                                                       const plain_numeral &numeral, char fold) noexcept
{
    const std::uintmax_t total = thousands + numeral.length;
    if (total >= 16) {
        const auto entry = reinterpret_cast<const char *>(&numeral);
        char *const end = out + total;
        move_folded(end - 16, entry, 8, fold);
        move_folded(end - 8, entry + 8, 8, fold);
        // The count as the pointers' difference: from total - 15, whose
        // bound g++ saw in a caller's buffer, it wrote rep stosq inline,
        // four times slower here than memset() for hundreds of bytes.
        std::memset(out, upper_letter(7) | fold, as<std::size_t>(end - 15 - out));
        return end;
    }
    return copy_plain_tail(out, as<std::size_t>(total), numeral, fold);
}

// The writer: the numeral of value (1 or more, unsigned) at out, an output
// iterator of char with room for numeral_bytes(), in small letters if
// lower, in Unicode's Number Forms (UTF-8) if unicode_letters, in concise
// form 0 to 4; returns the end. The plain spelling copies from the table.
template <class Out, class Unsigned>
constexpr Out write_marked_numeral(Out out, Unsigned value, bool lower, marks m) noexcept(writes_without_throwing<Out>);

template <class Out, class Unsigned>
constexpr Out write_numeral(Out out, Unsigned value, bool lower, bool unicode_letters, unsigned concise,
                            marks m = marks::none) noexcept(writes_without_throwing<Out>)
{
    if (m != marks::none || value == 0)
        return write_marked_numeral(out, value, lower, m);
    // Letters differ from their lower case in one bit, so the case is an OR.
    const char fold = lower ? 'a' - 'A' : 0;
    if (!unicode_letters && concise == 0)
        return copy_short_numeral(out, value / 1000u, short_numerals[as<std::size_t>(value % 1000u)], fold);
    const auto put = [&out, lower, unicode_letters, fold](unsigned rank) noexcept(writes_without_throwing<Out>) {
        if (unicode_letters) {
            const std::uint32_t code = unicode_letter(rank, lower); // U+2160 to U+2188: E2 8x xx
            *out++ = static_cast<char>(0xE2);
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(upper_letter(rank) | fold);
        }
    };
    const unsigned top = top_rank(unicode_letters);
    for (std::uintmax_t count = value / unicode_value(top); count > 0; --count)
        put(top);
    spell_below_top(value % unicode_value(top), top, concise, put);
    return out;
}

// write_numeral() of N for 0, and of the marked spellings: the barred
// thousands of a value from 4000 on, or the apostrophus with the classic
// letters below 5000; then the classic numeral of the rest.
template <class Out, class Unsigned>
constexpr Out write_marked_numeral(Out out, Unsigned value, bool lower, marks m) noexcept(writes_without_throwing<Out>)
{
    const char fold = lower ? 'a' - 'A' : 0;
    if (value == 0) {
        *out++ = static_cast<char>(zero_letter | fold);
        return out;
    }
    if (m == marks::apostrophus) {
        // The marks are bytes that have the bit of small letters: the fold
        // changes only M.
        const auto put = [&out, fold](const char *from, std::size_t size) noexcept(writes_without_throwing<Out>) {
            if constexpr (std::is_same_v<Out, char *>) {
                if (!std::is_constant_evaluated()) {
                    out = copy_folded(out, from, size, fold);
                    return;
                }
            }
            for (const char *p = from; p != from + size; ++p)
                *out++ = static_cast<char>(*p | fold);
        };
        for (std::uintmax_t count = value / 100'000u; count > 0; --count)
            put(apostrophus_forms[3], apostrophus_size(top_rank(true)));
        const std::uintmax_t rest = value % 100'000u;
        const apostrophus_digit &ten_thousands = apostrophus_digits[10 + as<std::size_t>(rest / 10'000u)];
        const apostrophus_digit &thousands = apostrophus_digits[as<std::size_t>(rest / 1000u % 10u)];
        put(ten_thousands.bytes.data(), ten_thousands.size);
        put(thousands.bytes.data(), thousands.size);
        return copy_short_numeral(out, 0, short_numerals[as<std::size_t>(rest % 1000u)], fold);
    }
    if (value < 4000)
        return copy_short_numeral(out, value / 1000u, short_numerals[as<std::size_t>(value % 1000u)], fold);
    // The classic numeral of the thousands, barred, then that of the rest.
    const std::uintmax_t thousands = value / 1000u;
    const short_numeral &barred = short_numerals[as<std::size_t>(thousands % 1000u)];
    if (m == marks::underscore) {
        out = copy_short_numeral(out, thousands / 1000u, barred, fold);
        *out++ = '_';
    } else {
        const auto put = [&out, fold](char letter, bool more) noexcept(writes_without_throwing<Out>) {
            // Into a char buffer at run time, a letter and its bar in one
            // move of four bytes, whose last the next letter overwrites.
            if constexpr (std::is_same_v<Out, char *>) {
                if (!std::is_constant_evaluated() && more) {
                    const char bytes[4] = {static_cast<char>(letter | fold), static_cast<char>(overline[0]),
                                           static_cast<char>(overline[1]), 0};
                    std::memcpy(out, bytes, 4);
                    out += 3;
                    return;
                }
            }
            *out++ = static_cast<char>(letter | fold);
            *out++ = static_cast<char>(overline[0]);
            *out++ = static_cast<char>(overline[1]);
        };
        for (std::uintmax_t count = thousands / 1000u; count > 0; --count)
            put(upper_letter(7), count > 1 || barred.length > 0);
        for (std::size_t i = 0; i < barred.length; ++i)
            put(barred.letters[i], i + 1 < barred.length);
    }
    return copy_short_numeral(out, 0, short_numerals[as<std::size_t>(value % 1000u)], fold);
}

// The pieces of the marked numerals that the writer copies at run time,
// each up to 31 bytes in one entry.
struct marked_piece {
    std::array<char, 31> bytes;
    unsigned char size;
};

// Appends the letter of rank, barred by U+0305 (in upper or lower case), or
// the apostrophus's form of a rank past M.
constexpr void add_marked_letter(marked_piece &piece, unsigned rank, bool barred, bool lower)
{
    const char fold = lower ? 'a' - 'A' : 0;
    if (rank > 7) {
        for (const char *f = apostrophus_forms[rank - 8]; *f != '\0'; ++f)
            piece.bytes[piece.size++] = *f;
        return;
    }
    piece.bytes[piece.size++] = static_cast<char>(upper_letter(rank) | fold);
    if (barred) {
        piece.bytes[piece.size++] = static_cast<char>(overline[0]);
        piece.bytes[piece.size++] = static_cast<char>(overline[1]);
    }
}

// The barred thousands of the vinculum in two pieces, in upper case then in
// lower case: for thousands t, barred_high[t / 100] (its M and hundreds, up
// to 39) and barred_low[t % 100] (its tens and units).
consteval std::array<marked_piece, 80> make_barred_high()
{
    std::array<marked_piece, 80> table{};
    for (unsigned i = 0; i < 80; ++i) {
        marked_piece &piece = table[i];
        const bool lower = i >= 40;
        for (unsigned ms = i % 40 / 10; ms > 0; --ms)
            add_marked_letter(piece, 7, true, lower);
        spell_below_top(i % 10 * 100, top_rank(false), 0,
                        [&piece, lower](unsigned rank) { add_marked_letter(piece, rank, true, lower); });
    }
    return table;
}

consteval std::array<marked_piece, 200> make_barred_low()
{
    std::array<marked_piece, 200> table{};
    for (unsigned i = 0; i < 200; ++i) {
        marked_piece &piece = table[i];
        const bool lower = i >= 100;
        spell_below_top(i % 100, top_rank(false), 0,
                        [&piece, lower](unsigned rank) { add_marked_letter(piece, rank, true, lower); });
    }
    return table;
}

inline constexpr std::array<marked_piece, 80> barred_high = make_barred_high();
inline constexpr std::array<marked_piece, 200> barred_low = make_barred_low();

// The apostrophus of the hundred thousands (0 to 3) and of the ten
// thousands and thousands together (0 to 99), in upper case; the fold makes
// the M lower case and leaves the marks, which have its bit.
consteval std::array<marked_piece, 4> make_apostrophus_high()
{
    std::array<marked_piece, 4> table{};
    for (unsigned i = 0; i < 4; ++i)
        for (unsigned n = 0; n < i; ++n)
            add_marked_letter(table[i], top_rank(true), false, false);
    return table;
}

consteval std::array<marked_piece, 100> make_apostrophus_low()
{
    std::array<marked_piece, 100> table{};
    for (unsigned i = 0; i < 100; ++i) {
        marked_piece &piece = table[i];
        spell_below_top(i * 1000, top_rank(true), 0,
                        [&piece](unsigned rank) { add_marked_letter(piece, rank, false, false); });
    }
    return table;
}

inline constexpr std::array<marked_piece, 4> apostrophus_high = make_apostrophus_high();
inline constexpr std::array<marked_piece, 100> apostrophus_low = make_apostrophus_low();

// marked_or_zero_to_chars() below at run time, in 32 bits, which hold every
// marked value (the divisions are cheaper): each of three parts looked up
// once, for the size and the bytes, and copied in a few fixed moves. Out of
// line, so that to_chars() stays small enough to be inlined for the classic
// numeral.
[[gnu::noinline]] inline std::to_chars_result marked_numeral_to_chars(char *first, char *last, std::uint32_t value,
                                                                     bool lower, marks m) noexcept
{
    const char fold = lower ? 'a' - 'A' : 0;
    const auto room = static_cast<std::uintmax_t>(last - first);
    if (value == 0) {
        if (room == 0)
            return {last, std::errc::value_too_large};
        *first = static_cast<char>(zero_letter | fold);
        return {first + 1, std::errc{}};
    }
    if (value < 4000) { // the classic numeral, at most 15 bytes
        const plain_tail numeral = plain_tail_below_4000(value);
        if (numeral.size > room)
            return {last, std::errc::value_too_large};
        return {copy_plain_tail(first, numeral.size, *numeral.entry, fold), std::errc{}};
    }
    if (m == marks::underscore) {
        // The thousands (M included), an underscore, then the rest, each
        // copied as the classic numeral below 4000 is, in two moves from one
        // entry of the plain numerals: one table for both, which takes the
        // level 1 cache alone (beside the short numerals' it did not fit).
        const plain_tail barred = plain_tail_below_4000(value / 1000u);
        const plain_tail rest = plain_tail_below_4000(value % 1000u);
        if (barred.size + 1 + rest.size > room)
            return {last, std::errc::value_too_large};
        char *out = copy_plain_tail(first, barred.size, *barred.entry, fold);
        *out++ = '_';
        return {copy_plain_tail(out, rest.size, *rest.entry, fold), std::errc{}};
    }
    const short_numeral &units = short_numerals[as<std::size_t>(value % 1000u)];
    if (m == marks::apostrophus) {
        const marked_piece &high = apostrophus_high[as<std::size_t>(value / 100'000u)];
        const marked_piece &low = apostrophus_low[as<std::size_t>(value / 1000u % 100u)];
        if (std::uintmax_t{high.size} + low.size + units.length > room)
            return {last, std::errc::value_too_large};
        char *out = copy_folded(first, high.bytes.data(), high.size, fold);
        out = copy_folded(out, low.bytes.data(), low.size, fold);
        return {copy_folded(out, units.letters.data(), units.length, fold), std::errc{}};
    }
    const std::uint32_t thousands = value / 1000u;
    const std::size_t case_offset = lower ? 1 : 0;
    const marked_piece &high = barred_high[case_offset * 40 + thousands / 100u];
    const marked_piece &low = barred_low[case_offset * 100 + thousands % 100u];
    if (std::uintmax_t{high.size} + low.size + units.length > room)
        return {last, std::errc::value_too_large};
    char *out = copy_folded(first, high.bytes.data(), high.size, 0);
    out = copy_folded(out, low.bytes.data(), low.size, 0);
    return {copy_folded(out, units.letters.data(), units.length, fold), std::errc{}};
}

// numeral_to_chars() below, in a spelling other than the plain one.
template <class Unsigned>
constexpr std::to_chars_result spelled_numeral_to_chars(char *first, char *last, Unsigned value, bool lower,
                                                        bool unicode_letters, unsigned concise,
                                                        marks m = marks::none) noexcept
{
    if (numeral_bytes(value, unicode_letters, concise, m) > static_cast<std::uintmax_t>(last - first))
        return {last, std::errc::value_too_large};
    return {write_numeral(first, value, lower, unicode_letters, concise, m), std::errc{}};
}

// spelled_numeral_to_chars() of N for 0 and of a marked spelling, for a
// value that has a numeral in it (up to max_vinculum): at run time one call
// of marked_numeral_to_chars(), which is all that to_chars() inlines of it.
template <class Unsigned>
constexpr std::to_chars_result marked_or_zero_to_chars(char *first, char *last, Unsigned value, bool lower,
                                                       marks m) noexcept
{
    if (std::is_constant_evaluated())
        return spelled_numeral_to_chars(first, last, value, lower, false, 0, m);
    return marked_numeral_to_chars(first, last, static_cast<std::uint32_t>(value), lower, m);
}

// numeral_to_chars() below in Unicode's letters or a concise form: seldom
// asked for and long, out of line, so that it takes nothing of the budget
// by which the compiler inlines the plain and marked writers beside it.
template <class Unsigned>
[[gnu::noinline]] constexpr std::to_chars_result lettered_numeral_to_chars(char *first, char *last, Unsigned value,
                                                                         bool lower, bool unicode_letters,
                                                                         unsigned concise) noexcept
{
    return spelled_numeral_to_chars(first, last, value, lower, unicode_letters, concise);
}

// numeral_to_chars() below of the plain spelling at run time: one lookup of
// the plain numerals' table for the size and the letters.
template <class Unsigned>
inline std::to_chars_result plain_numeral_to_chars(char *first, char *last, Unsigned value, bool lower) noexcept
{
    const auto thousands = value / 1000u;
    const plain_numeral &rest = plain_numerals[as<std::size_t>(value % 1000u)];
    if (as<std::uintmax_t>(thousands) + rest.length > static_cast<std::uintmax_t>(last - first))
        return {last, std::errc::value_too_large};
    return {copy_plain_numeral(first, thousands, rest, lower ? 'a' - 'A' : 0), std::errc{}};
}

// write_numeral() into [first, last), as to_chars() does: {end, errc{}},
// or {last, errc::value_too_large} with nothing written when the numeral
// does not fit. The plain spelling at run time and the other spellings are
// each a call of their own, so that this stays small enough to be inlined
// in a caller's loop: always, as clang did not in to_chars() of a spelling.
template <class Unsigned>
[[gnu::always_inline]] constexpr std::to_chars_result numeral_to_chars(char *first, char *last, Unsigned value,
                                                                    bool lower, bool unicode_letters,
                                                                    unsigned concise) noexcept
{
    if (unicode_letters || concise != 0)
        return lettered_numeral_to_chars(first, last, value, lower, unicode_letters, concise);
    if (!std::is_constant_evaluated())
        return plain_numeral_to_chars(first, last, value, lower);
    const auto thousands = value / 1000u;
    const short_numeral &rest = short_numerals[as<std::size_t>(value % 1000u)];
    if (as<std::uintmax_t>(thousands) + rest.length > static_cast<std::uintmax_t>(last - first))
        return {last, std::errc::value_too_large};
    return {copy_short_numeral(first, thousands, rest, lower ? 'a' - 'A' : 0), std::errc{}};
}

} // namespace roman::detail

#endif

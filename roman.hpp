// Roman numerals for C++: reading (lenient and strict), writing, and numerals
// at compile time, in the manner of std::from_chars and std::to_chars.
//
// The scanner in roman::detail is also the core of romtol() (romtol.h), so the
// C and C++ entry points read numerals by one and the same rule. Everything
// here is constexpr and noexcept, and nothing allocates.
#ifndef ROMAN_HPP
#define ROMAN_HPP

#include <array>
#include <bit>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>
#include <type_traits>
#if defined(__SSE2__) && !defined(ROMAN_NO_VECTOR_SCAN)
#include <emmintrin.h>
#endif

namespace roman {

// The case in which to_chars() writes a numeral.
enum class letter_case { upper, lower };

// How from_chars() reads a numeral: lenient takes any run of digit letters
// (IIII is 4, IIX is 10), strict only the canonical spelling that to_chars()
// writes (in either case).
enum class form { lenient, strict };

namespace detail {

// The tables below have one entry for each of the 256 values of a byte.
static_assert(CHAR_BIT == 8, "the digit tables assume 8-bit bytes");

// Where the strict reading stands in a numeral. 0 is a numeral that cannot be
// canonical, whatever follows; every other state is a canonical numeral, or
// nothing yet. Each of the decades of units, tens and hundreds has six
// states, after: one 1 (I), two 1s (II), a 5 (V), a 5 and one 1 (VI), a 5
// and two 1s (VII), and a finished decade (III, IV, VIII, IX), which only a
// lower decade may follow.
inline constexpr unsigned strict_malformed = 0;
inline constexpr unsigned strict_start = 1;
inline constexpr unsigned strict_thousands = 2; // M, MM, ...: any number of them
inline constexpr unsigned strict_states = 3 + 3 * 6;
enum decade_state : unsigned { one_1, two_1s, five, five_1, five_2s, finished };

constexpr unsigned strict_state(unsigned decade, decade_state s)
{
    return 3 + 6 * decade + s;
}

// Tables of the Roman digits, built at compile time. Only the seven ASCII
// letters, in either case, are digits, whatever the locale: folding case
// through the locale's tolower() would misread I in Turkish.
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

// The decade of a rank: I V X are the units (1, 5, 10), X L C the tens, C D M
// the hundreds; M alone makes the thousands.
consteval unsigned strict_next(unsigned state, unsigned rank)
{
    if (state == strict_malformed)
        return strict_malformed;
    if (rank == 7 && (state == strict_start || state == strict_thousands))
        return strict_thousands;
    unsigned decade = 3; // above every decade: any may follow
    if (state != strict_start && state != strict_thousands) {
        decade = (state - 3) / 6;
        const auto s = static_cast<decade_state>((state - 3) % 6);
        const unsigned one = 2 * decade + 1, fifth = one + 1, ten = one + 2;
        if (rank == one) {
            switch (s) {
            case one_1: return strict_state(decade, two_1s);
            case five: return strict_state(decade, five_1);
            case five_1: return strict_state(decade, five_2s);
            case two_1s: case five_2s: return strict_state(decade, finished);
            case finished: return strict_malformed;
            }
        }
        if ((rank == fifth || rank == ten) && s == one_1)
            return strict_state(decade, finished); // IV, IX
    }
    // A lower decade starts, with its 1 or its 5.
    const unsigned lower = (rank - 1) / 2;
    if (rank <= 6 && lower < decade)
        return strict_state(lower, rank % 2 == 1 ? one_1 : five);
    return strict_malformed;
}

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

template <class T>
struct scan_result {
    const char *ptr;   // first byte not consumed
    T value;           // value of the digits consumed, when it fits in T
    bool out_of_range; // the value does not fit in T
    bool malformed;    // strict only: not canonical; ptr is then where that showed
};

// Reads the run of digits that starts at first and ends at last or at the
// first byte that is no digit (NUL included). Each digit counts negative when
// the digit after it is strictly greater, positive otherwise. The total is the
// value of the digits read so far: it never falls, so the first step that
// does not fit in T is the overflow. The strict scan also follows the digits
// through the states of a canonical numeral and stops at the first digit that
// no canonical numeral could have there. total and pending carry on a scan
// that stopped before the end of its run.
template <class T, bool strict = false, class Sentinel>
constexpr scan_result<T> scan(const char *first, Sentinel last, T total = 0, unsigned pending = 0) noexcept
{
    constexpr T max = std::numeric_limits<T>::max();
    // No step exceeds 1000: below this, a step cannot overflow (for a type
    // narrower than that, every step is checked).
    constexpr bool has_safe_range = static_cast<std::uintmax_t>(max) > 1000;
    constexpr T safe_limit = has_safe_range ? static_cast<T>(max - 1000) : T{0};
    unsigned state = strict_start;
    bool out_of_range = false;
    const char *p = first;
    for (; p != last; ++p) {
        const unsigned rank = digits.rank[static_cast<unsigned char>(*p)];
        if (rank == 0)
            break;
        if constexpr (strict) {
            state = digits.strict[8 * state + rank];
            if (state == strict_malformed)
                return {p, total, out_of_range, true};
        }
        const unsigned step = digits.step[8 * pending + rank];
        if (has_safe_range && total <= safe_limit) [[likely]]
            total = static_cast<T>(total + step);
        else if (out_of_range || step > static_cast<std::uintmax_t>(max - total))
            out_of_range = true;
        else
            total = static_cast<T>(total + step);
        pending = rank;
    }
    return {p, total, out_of_range, false};
}

// How many bytes scan_padded() may read at first, whatever the range.
inline constexpr std::size_t padded_width = 16;

#if defined(__SSE2__) && !defined(ROMAN_NO_VECTOR_SCAN)
#define ROMAN_VECTOR_SCAN 1

// The value of a digit of each rank as two bytes: lo for I V X L (1 to 50),
// hi in hundreds for C D M (1 to 10), so that sums of bytes add them up.
consteval std::array<unsigned char, 8> split_values(bool hundreds)
{
    std::array<unsigned char, 8> part{};
    for (unsigned rank = 1; rank <= 7; ++rank) {
        const unsigned value = rank_value(rank);
        if ((value >= 100) == hundreds)
            part[rank] = static_cast<unsigned char>(hundreds ? value / 100 : value);
    }
    return part;
}
inline constexpr std::array<unsigned char, 8> lo_values = split_values(false);
inline constexpr std::array<unsigned char, 8> hi_values = split_values(true);
static_assert(lo_values[4] == 50 && hi_values[5] == 1 && hi_values[7] == 10);
static_assert(lo_values[1] != 0 && lo_values[4] != 0 && lo_values[5] == 0 && hi_values[4] == 0);

// The sum of the 16 signed bytes of v.
inline int sum_signed_bytes(__m128i v)
{
    const __m128i sums = _mm_sad_epu8(_mm_xor_si128(v, _mm_set1_epi8(-128)), _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4) - 16 * 128;
}
#endif

// scan() for a run at first where padded_width bytes may be read, whether or
// not they lie in [first, last): a buffer padded for it. Where SSE2 is there,
// it classifies the 16 bytes at once and values the run without a branch on
// where it ends, which the plain loop mispredicts once a run; a longer run
// goes on in the plain loop, which is all there is elsewhere. For a type that
// holds the value of padded_width M. Inlined: a call would return the result
// through memory, which the caller's next loads wait for.
template <class T>
[[gnu::always_inline]] inline scan_result<T> scan_padded(const char *first, const char *last) noexcept
{
    static_assert(std::numeric_limits<T>::max() >= 1000 * static_cast<long long>(padded_width));
#ifdef ROMAN_VECTOR_SCAN
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(first));
    const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8('a' - 'A')); // only a letter's case
    __m128i lo = _mm_setzero_si128(), hi = lo;
    for (unsigned r = 1; r <= 7; ++r) {
        const __m128i is = _mm_cmpeq_epi8(lower, _mm_set1_epi8(digits.letter[r]));
        if (lo_values[r] != 0)
            lo = _mm_or_si128(lo, _mm_and_si128(is, _mm_set1_epi8(static_cast<char>(lo_values[r]))));
        else
            hi = _mm_or_si128(hi, _mm_and_si128(is, _mm_set1_epi8(static_cast<char>(hi_values[r]))));
    }
    // A byte that orders the digits as their values do: lo, or 50 + hi.
    const __m128i is_hundreds = _mm_cmpgt_epi8(hi, _mm_setzero_si128());
    __m128i order = _mm_or_si128(lo, _mm_and_si128(is_hundreds, _mm_add_epi8(hi, _mm_set1_epi8(50))));
    const auto size = static_cast<std::size_t>(last - first);
    const unsigned limit = static_cast<unsigned>(size < padded_width ? size : padded_width);
    const unsigned no_digit = static_cast<unsigned>(
                                  _mm_movemask_epi8(_mm_cmpeq_epi8(order, _mm_setzero_si128()))) |
                              (0xffffffffu << limit);
    const auto run = static_cast<unsigned>(std::countr_zero(no_digit));
    // Only the run counts; each digit is negative before a greater one.
    const __m128i in_run = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(run)),
                                          _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    order = _mm_and_si128(order, in_run);
    const __m128i negative = _mm_cmpgt_epi8(_mm_srli_si128(order, 1), order);
    lo = _mm_sub_epi8(_mm_xor_si128(_mm_and_si128(lo, in_run), negative), negative);
    hi = _mm_sub_epi8(_mm_xor_si128(_mm_and_si128(hi, in_run), negative), negative);
    const T total = static_cast<T>(sum_signed_bytes(lo) + 100 * sum_signed_bytes(hi));
    if (run < padded_width || size == padded_width) [[likely]]
        return {first + run, total, false, false};
    // The last of the 16 counted positive; the plain loop mends that if the
    // next is greater.
    const unsigned pending = digits.rank[static_cast<unsigned char>(first[padded_width - 1])];
    return scan<T>(first + padded_width, last, total, pending);
#else
    return scan<T>(first, last);
#endif
}

// romtol() for any integer type: what does not fit gives the type's maximum
// and ERANGE, with the end past the whole run of digits, as strtol() does.
template <class T>
T strto_roman(const char *nptr, char **endptr) noexcept
{
    if (nptr == nullptr) {
        if (endptr != nullptr)
            *endptr = nullptr;
        return 0;
    }
    const char *p = nptr;
    // A letter is never white space (POSIX keeps alpha out of the space
    // class), so a leading digit needs no call to isspace().
    while (roman_digit_value(*p) == 0 && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const scan_result<T> r = scan<T>(p, std::unreachable_sentinel);
    if (endptr != nullptr)
        *endptr = const_cast<char *>(r.ptr);
    if (r.out_of_range) {
        errno = ERANGE;
        return std::numeric_limits<T>::max();
    }
    return r.value;
}

template <class T>
concept character_type = std::same_as<T, wchar_t> || std::same_as<T, char16_t> ||
                         std::same_as<T, char32_t>
#ifdef __cpp_char8_t
                         || std::same_as<T, char8_t>
#endif
    ;

template <class T>
concept integer = std::integral<T> && !std::same_as<T, bool> && !character_type<T>;

// The canonical numerals of 0 to 999, in upper case: the hundreds, the tens
// and the units, each written with the 1, the 5 and the 10 of its decade.
struct short_numeral {
    std::array<char, 15> letters; // DCCCLXXXVIII, the longest, has 12
    unsigned char length;         // and 16 bytes in all, a shift to index
};

consteval std::array<short_numeral, 1000> make_short_numerals()
{
    // How a decade writes each digit: 1 for its one, 5 for its five, T for
    // its ten.
    constexpr const char *decade_forms[10] = {"",   "1",  "11",  "111",  "15",
                                              "5",  "51", "511", "5111", "1T"};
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
        std::memset(out, m, static_cast<std::size_t>(count));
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

} // namespace detail

// The longest numeral of the values 1 to 3999: MMMDCCCLXXXVIII (3888).
inline constexpr std::size_t max_length_to_3999 = 15;

// The number of letters of the numeral that to_chars() writes for value, 0
// for a value below 1 (which has none). Large values are mostly M: a value
// of n thousands takes n letters or more, so check the length before writing
// the numeral of a value that a user gave.
template <detail::integer T>
constexpr std::uintmax_t numeral_length(T value) noexcept
{
    if (value <= 0)
        return 0;
    const auto v = static_cast<std::make_unsigned_t<T>>(value);
    return v / 1000u + detail::short_numerals[v % 1000u].length;
}

static_assert(numeral_length(3888) == max_length_to_3999);

// Writes the canonical numeral of value at first: value / 1000 letters M,
// then the hundreds, the tens and the units each in its usual form (C, CC,
// CCC, CD, D, DC, DCC, DCCC, CM, and alike with X, L, C and with I, V, X), so
// 1994 is MCMXCIV, 4000 MMMM. from_chars() reads back the same value in both
// forms.
//
// Returns {end of the numeral, errc{}}; for a value below 1, which has no
// numeral, {first, errc::invalid_argument}; when [first, last) is too short,
// {last, errc::value_too_large}. Only the numeral's own bytes are written,
// and nothing on error.
template <detail::integer T>
constexpr std::to_chars_result to_chars(char *first, char *last, T value,
                                        letter_case c = letter_case::upper) noexcept
{
    if (value <= 0)
        return {first, std::errc::invalid_argument};
    const auto v = static_cast<std::make_unsigned_t<T>>(value);
    const std::uintmax_t thousands = v / 1000u;
    const detail::short_numeral &rest = detail::short_numerals[v % 1000u];
    const std::uintmax_t length = thousands + rest.length;
    if (length > static_cast<std::uintmax_t>(last - first))
        return {last, std::errc::value_too_large};
    // Letters differ from their lower case in one bit, so the case is an OR.
    const char fold = c == letter_case::lower ? 'a' - 'A' : 0;
    return {detail::write_numeral(first, thousands, rest, fold), std::errc{}};
}

// Reads the Roman numeral at the start of [first, last) into value: the
// whole run of the letters I V X L C D M, in either case, at first. White
// space is not skipped, and the range need not be NUL-terminated.
//
// form::lenient (the default) values any run: each letter counts negative
// when the letter after it is strictly greater and positive otherwise
// (MCMXCIV is 1994, IIX is 10). form::strict takes the run only when it is
// spelled as to_chars() spells its value (MCMXCIV, mmxxvi, MMMM; not IIII,
// IIX, IM or IVX): a run that is not is {first, errc::invalid_argument}, and
// is never read as a shorter numeral.
//
// Returns {end of the run, errc{}} and stores the value; with no digit at
// first, {first, errc::invalid_argument}; when the value does not fit in T,
// {end of the run, errc::result_out_of_range}. On error value is left alone.
template <detail::integer T>
constexpr std::from_chars_result from_chars(const char *first, const char *last, T &value,
                                            form f = form::lenient) noexcept
{
    const detail::scan_result<T> r = f == form::strict ? detail::scan<T, true>(first, last)
                                                       : detail::scan<T, false>(first, last);
    if (r.ptr == first || r.malformed)
        return {first, std::errc::invalid_argument};
    if (r.out_of_range)
        return {r.ptr, std::errc::result_out_of_range};
    value = r.value;
    return {r.ptr, std::errc{}};
}

namespace detail {

// Never defined, and not constexpr: a numeral literal that calls one of
// these fails to compile, and the compiler's message names the fault.
void roman_literal_is_empty();
void roman_literal_does_not_start_with_a_numeral();
void roman_literal_is_not_a_canonical_numeral();
void roman_literal_has_text_after_the_numeral();
void roman_literal_is_too_large_for_int();

} // namespace detail

namespace literals {

// "MCMXCIV"_roman is the int 1994, at compile time. Only a canonical numeral
// with nothing after it compiles.
consteval int operator""_roman(const char *text, std::size_t size)
{
    if (size == 0)
        detail::roman_literal_is_empty();
    int value = 0;
    const std::from_chars_result r = from_chars(text, text + size, value, form::strict);
    if (r.ec == std::errc::invalid_argument) {
        if (detail::roman_digit_value(text[0]) == 0)
            detail::roman_literal_does_not_start_with_a_numeral();
        detail::roman_literal_is_not_a_canonical_numeral();
    }
    if (r.ec == std::errc::result_out_of_range)
        detail::roman_literal_is_too_large_for_int();
    if (r.ptr != text + size)
        detail::roman_literal_has_text_after_the_numeral();
    return value;
}

} // namespace literals

} // namespace roman

#endif

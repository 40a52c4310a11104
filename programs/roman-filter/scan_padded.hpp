// The scanner's fast path for padded buffers, for roman-filter's loop, which
// owns its buffers. Where SSE2 is there it uses the intrinsics and defines
// ROMTOL_VECTOR_SCAN (define ROMTOL_NO_VECTOR_SCAN to take the plain path).
//
// With ROMTOL_LOOP_FOR_SSSE3 it sorts the letters with byte shuffles. That
// build is not compiled with -mssse3 as a whole: only the functions marked
// ROMTOL_LOOP_TARGET are built for SSSE3, and every one of them has
// internal linkage (the unnamed namespace here, and the caller's own).
// Linked beside the plain build, no function built for SSSE3 can then stand
// in for one of the same name, and whatever they call out of line (std::,
// the library's scan()) is built for the baseline in both.
#ifndef ROMTOL_PROGRAMS_SCAN_PADDED_HPP
#define ROMTOL_PROGRAMS_SCAN_PADDED_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/scan.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#if defined(__SSE2__) && !defined(ROMTOL_NO_VECTOR_SCAN)
#include <emmintrin.h>
#define ROMTOL_VECTOR_SCAN 1
#ifdef ROMTOL_LOOP_FOR_SSSE3
#include <tmmintrin.h>
#endif
#endif

#if defined(ROMTOL_VECTOR_SCAN) && defined(ROMTOL_LOOP_FOR_SSSE3)
#define ROMTOL_LOOP_TARGET [[gnu::target("ssse3")]]
#else
#define ROMTOL_LOOP_TARGET
#endif

namespace {

// How many bytes scan_padded() may read at first, whatever the range.
inline constexpr std::size_t padded_width = 16;

// std::countr_zero() of a value that is not 0. For that, clang emits bsf,
// which some processors run slower than tzcnt; and tzcnt runs as bsf where
// there is no BMI, with the same result for such a value. The operand is a
// register: offered memory too, clang stored the value and read it back.
[[gnu::always_inline]] inline unsigned trailing_zeros(std::uint32_t nonzero)
{
#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
    unsigned count;
    __asm__("rep bsf %1, %0" : "=r"(count) : "r"(nonzero) : "cc");
    return count;
#else
    return static_cast<unsigned>(std::countr_zero(nonzero));
#endif
}

// std::min(std::countr_zero(bits), at_most), for at_most <= past < 32. g++
// tests bits for 0 and counts with tzcnt; clang tests too and counts with
// bsf, slower on some processors, which a bit set at past spares it (3% of
// clang's roman-filter into /dev/null). g++ is left as it is: given the bit
// too, it took 1 to 2% longer.
[[gnu::always_inline]] inline unsigned trailing_zeros_up_to(std::uint32_t bits, unsigned at_most, unsigned past)
{
#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
    return std::min(trailing_zeros(bits | 1u << past), at_most);
#else
    static_cast<void>(past);
    return std::min(static_cast<unsigned>(std::countr_zero(bits)), at_most);
#endif
}

#ifdef ROMTOL_VECTOR_SCAN
// The value of a digit of each rank as two bytes: lo for I V X L (1 to 50),
// hi in hundreds for C D M (1 to 10), so that sums of bytes add them up.
consteval std::array<unsigned char, 8> split_values(bool hundreds)
{
    std::array<unsigned char, 8> part{};
    for (unsigned rank = 1; rank <= 7; ++rank) {
        const unsigned value = roman::detail::rank_value(rank);
        if ((value >= 100) == hundreds)
            part[rank] = static_cast<unsigned char>(hundreds ? value / 100 : value);
    }
    return part;
}
inline constexpr std::array<unsigned char, 8> lo_values = split_values(false);
inline constexpr std::array<unsigned char, 8> hi_values = split_values(true);
static_assert(lo_values[4] == 50 && hi_values[5] == 1 && hi_values[7] == 10);
static_assert(lo_values[1] != 0 && lo_values[4] != 0 && lo_values[5] == 0 && hi_values[4] == 0);

#ifdef ROMTOL_LOOP_FOR_SSSE3
// The seven letters differ in their low four bits: indexed by those, a
// letter (lower case) or 0, which no byte with the case bit set matches, and
// its value in lo or hi as split_values() has it.
struct letters_by_low_bits {
    std::array<unsigned char, 16> letter{}, lo{}, hi{};
};

consteval letters_by_low_bits sort_by_low_bits()
{
    letters_by_low_bits t;
    for (unsigned rank = 1; rank <= 7; ++rank) {
        const auto letter = static_cast<unsigned char>(roman::detail::digits.letter[rank]);
        const unsigned low_bits = letter & 0x0fu;
        t.letter[low_bits] = letter;
        t.lo[low_bits] = lo_values[rank];
        t.hi[low_bits] = hi_values[rank];
    }
    return t;
}
inline constexpr letters_by_low_bits by_low_bits = sort_by_low_bits();
static_assert([] {
    unsigned letters = 0;
    for (const unsigned char letter : by_low_bits.letter)
        letters += letter != 0;
    return letters == 7;
}(), "two letters share their low four bits");

[[gnu::always_inline]] inline __m128i load_16(const std::array<unsigned char, 16> &bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.data()));
}
#endif

// Adds the value of the letter of rank r where lower holds it: to lo for
// I V X L, to hi for C D M.
template <unsigned r>
[[gnu::always_inline]] inline void add_letter(__m128i lower, __m128i &lo, __m128i &hi)
{
    const __m128i is = _mm_cmpeq_epi8(lower, _mm_set1_epi8(roman::detail::digits.letter[r]));
    if constexpr (lo_values[r] != 0)
        lo = _mm_or_si128(lo, _mm_and_si128(is, _mm_set1_epi8(static_cast<char>(lo_values[r]))));
    else
        hi = _mm_or_si128(hi, _mm_and_si128(is, _mm_set1_epi8(static_cast<char>(hi_values[r]))));
}

// From padded_width - n on, n bytes of all ones and then zeros: the
// positions of a run of n. A load from here takes fewer steps than
// spreading n over a register and comparing.
inline constexpr std::array<unsigned char, 2 * padded_width> run_masks = [] {
    std::array<unsigned char, 2 * padded_width> masks{};
    for (std::size_t i = 0; i < padded_width; ++i)
        masks[i] = 0xff;
    return masks;
}();

// The sum of the 16 signed bytes of v.
[[gnu::always_inline]] inline int sum_signed_bytes(__m128i v)
{
    const __m128i sums = _mm_sad_epu8(_mm_xor_si128(v, _mm_set1_epi8(-128)), _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4) - 16 * 128;
}
#endif

#ifdef ROMTOL_VECTOR_SCAN
// The run of digits at first as far as the padded_width bytes there take it,
// whether or not they lie in [first, last): where it ends, its value, and
// whether it fills them and may go on past them (the last of them then
// counts positive, whatever follows it).
template <class T>
struct window_run {
    const char *ptr;
    T value;
    bool goes_on;
};

// Classifies the 16 bytes at once and values the run without a branch on
// where it ends, which the plain loop mispredicts once a run. For a type
// that holds the value of padded_width M.
template <class T>
ROMTOL_LOOP_TARGET [[gnu::always_inline]] inline window_run<T> scan_window(const char *first,
                                                                            const char *last) noexcept
{
    static_assert(std::numeric_limits<T>::max() >= 1000 * static_cast<long long>(padded_width));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(first));
    const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8('a' - 'A')); // only a letter's case
#ifdef ROMTOL_LOOP_FOR_SSSE3
    // Each byte's letter and values looked up by its low four bits; a byte
    // that is not the letter with those bits counts nothing.
    const __m128i low_bits = _mm_and_si128(lower, _mm_set1_epi8(0x0f));
    const __m128i is_letter = _mm_cmpeq_epi8(lower, _mm_shuffle_epi8(load_16(by_low_bits.letter), low_bits));
    __m128i lo = _mm_and_si128(is_letter, _mm_shuffle_epi8(load_16(by_low_bits.lo), low_bits));
    __m128i hi = _mm_and_si128(is_letter, _mm_shuffle_epi8(load_16(by_low_bits.hi), low_bits));
#else
    // A step for each of the seven letters, expanded here whatever the
    // compiler and the optimisation level: as a loop it is left rolled at
    // -O2 and by clang, and looks its tables up at run time.
    __m128i lo = _mm_setzero_si128(), hi = lo;
    [&]<unsigned... r>(std::integer_sequence<unsigned, r...>) {
        (add_letter<r + 1>(lower, lo, hi), ...);
    }(std::make_integer_sequence<unsigned, 7>());
#endif
    // A byte that orders the digits as their values do: lo, or 50 + hi.
    const __m128i is_hundreds = _mm_cmpgt_epi8(hi, _mm_setzero_si128());
    __m128i order = _mm_or_si128(lo, _mm_and_si128(is_hundreds, _mm_add_epi8(hi, _mm_set1_epi8(50))));
    const auto size = static_cast<std::size_t>(last - first);
    const unsigned limit = static_cast<unsigned>(size < padded_width ? size : padded_width);
    const unsigned no_digit = static_cast<unsigned>(
                                  _mm_movemask_epi8(_mm_cmpeq_epi8(order, _mm_setzero_si128()))) |
                              (0xffffffffu << limit);
    const unsigned run = trailing_zeros(no_digit);
    // Only the run counts; each digit is negative before a greater one.
    const __m128i in_run =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(run_masks.data() + padded_width - run));
    order = _mm_and_si128(order, in_run);
    const __m128i negative = _mm_cmpgt_epi8(_mm_srli_si128(order, 1), order);
    lo = _mm_sub_epi8(_mm_xor_si128(_mm_and_si128(lo, in_run), negative), negative);
    hi = _mm_sub_epi8(_mm_xor_si128(_mm_and_si128(hi, in_run), negative), negative);
    const T total = static_cast<T>(sum_signed_bytes(lo) + 100 * sum_signed_bytes(hi));
    return {first + run, total, run == padded_width && size != padded_width};
}
#endif

// scan() for a run at first where padded_width bytes may be read at each of
// [first, last): a buffer padded for it. Where SSE2 is there, it takes the
// run a window of 16 bytes at a time (scan_window()); one that fills a
// window goes on in the next, from its last digit, which that window counted
// positive without the digit after it. The plain loop is all there is
// elsewhere. For runs whose value T holds. Inlined, and with no call in it:
// a call would return the result through memory, which the caller's next
// loads wait for; and a call in roman-filter's loop, even one never made,
// cost it values kept in registers (with scan() called for the rest of a
// long run, clang kept two of them on the stack, and g++ fewer constants).
template <class T>
ROMTOL_LOOP_TARGET [[gnu::always_inline]] inline roman::detail::scan_result<T>
scan_padded(const char *first, const char *last) noexcept
{
#ifdef ROMTOL_VECTOR_SCAN
    window_run<T> run = scan_window<T>(first, last);
    T total = run.value;
    while (run.goes_on) [[unlikely]] {
        const char *last_digit = run.ptr - 1;
        run = scan_window<T>(last_digit, last);
        const unsigned rank = roman::detail::digits.rank[static_cast<unsigned char>(*last_digit)];
        total = static_cast<T>(total + run.value - static_cast<T>(roman::detail::rank_value(rank)));
    }
    return {run.ptr, total, false, false};
#else
    return roman::detail::scan<T>(first, last);
#endif
}

} // namespace

#endif

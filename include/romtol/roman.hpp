// Roman numerals for C++: reading (lenient and strict), writing, and numerals
// at compile time, in the manner of std::from_chars and std::to_chars.
//
// The numeral core in <romtol/detail/> is also the core of romtol()
// (<romtol.h>), so the C and C++ entry points read numerals by one and the
// same rule. Everything here is constexpr and noexcept, and nothing
// allocates. Header-only: it needs no library at link time.
#ifndef ROMTOL_ROMAN_HPP
#define ROMTOL_ROMAN_HPP

#if !defined(__cplusplus) || (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "<romtol/roman.hpp> needs C++20 or later (for example -std=c++20); C and older C++ have <romtol.h>"
#else

#include <romtol/detail/digits.hpp>
#include <romtol/detail/integer.hpp>
#include <romtol/detail/marks.hpp>
#include <romtol/detail/numerals.hpp>
#include <romtol/detail/scan.hpp>
#include <romtol/detail/unicode.hpp>
#include <romtol/spelling.hpp>

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <type_traits>

namespace roman {

// letter_case, script and spelling: <romtol/spelling.hpp>.

// How from_chars() reads a numeral: lenient takes any run of digit letters
// (IIII is 4, IIX is 10), strict only the canonical spelling that to_chars()
// writes (in either case).
enum class form { lenient, strict };

// The longest numeral of the values 1 to 3999: MMMDCCCLXXXVIII (3888).
inline constexpr std::size_t max_length_to_3999 = 15;

namespace detail {

static_assert(static_cast<unsigned>(large_numbers::vinculum) == static_cast<unsigned>(marks::overline) &&
              static_cast<unsigned>(large_numbers::vinculum_ascii) == static_cast<unsigned>(marks::underscore) &&
              static_cast<unsigned>(large_numbers::apostrophus) == static_cast<unsigned>(marks::apostrophus));

// Whether s has a numeral for value: 1 or more (0 with s.zero), a concise
// form of 0 to 4, and for the marks ASCII letters, the classic form and a
// value in their range.
template <integer T>
constexpr bool has_numeral(T value, const spelling &s) noexcept
{
    if (value < 0 || (value == 0 && !s.zero) || s.concise > max_concise)
        return false;
    if (s.large == large_numbers::m_runs)
        return true;
    const std::uint32_t max = s.large == large_numbers::apostrophus ? max_apostrophus : max_vinculum;
    return s.letters_from == script::ascii && s.concise == 0 && as<std::uintmax_t>(value) <= max;
}

} // namespace detail

// The bytes that to_chars() writes for value as s spells it (by default the
// classic numeral in ASCII, a byte a letter); 0 where s has no numeral for
// value (see to_chars()). Large values are mostly M: a value of n thousands
// takes n letters or more, so check the size before writing the numeral of
// a value that a user gave.
template <detail::integer T>
constexpr std::uintmax_t numeral_size(T value, const spelling &s = {}) noexcept
{
    if (value <= 0 || s.concise > detail::max_concise || s.large != large_numbers::m_runs) {
        if (!detail::has_numeral(value, s))
            return 0;
        return detail::numeral_bytes(detail::as<std::make_unsigned_t<T>>(value), false, 0,
                                     static_cast<detail::marks>(s.large));
    }
    return detail::numeral_bytes(detail::as<std::make_unsigned_t<T>>(value), s.letters_from == script::unicode,
                                 s.concise);
}

static_assert(numeral_size(3888) == max_length_to_3999);

// The former name of numeral_size(value), from when only ASCII was written
// and letters were bytes.
template <detail::integer T>
[[deprecated("use roman::numeral_size(value), which counts the same bytes")]]
constexpr std::uintmax_t numeral_length(T value) noexcept
{
    return numeral_size(value);
}

// Writes the numeral of value at first as s spells it, by default the
// canonical numeral: value / 1000 letters M, then the hundreds, the tens and
// the units each in its usual form (C, CC, CCC, CD, D, DC, DCC, DCCC, CM, and
// alike with X, L, C and with I, V, X), so 1994 is MCMXCIV, 4000 MMMM.
// from_chars() reads back the same value in both forms. script::unicode
// writes UTF-8, one Number Forms character a letter (never the single
// characters of 2 to 12), and from 4000 on the ranks past M (4000 is Ⅿↁ,
// 90,000 ↂↈ); s.concise 1 to 4 writes the spreadsheets' forms (499 at 1 is
// LDVLIV, at 4 ID; 1999 at 4 MIM). s.large writes the thousands from 4000 on
// with the vinculum (4008 is I̅V̅VIII, or IV_VIII in ASCII) or the apostrophus
// (5000 is |)), 99,007 ((|))(((|)))M((|))VII); s.zero writes 0 as N.
//
// Returns {end of the numeral, errc{}}; where s has no numeral for value,
// {first, errc::invalid_argument}: a value below 1 (below 0 with s.zero), a
// concise form above 4, and for s.large other than m_runs, a value past
// 3,999,999 (the vinculum) or 399,999 (the apostrophus), script::unicode or a
// concise form. When [first, last) is too short, {last,
// errc::value_too_large}. Only the numeral's own bytes are written, and
// nothing on error.
template <detail::integer T>
constexpr std::to_chars_result to_chars(char *first, char *last, T value, const spelling &s) noexcept
{
    const bool lower = s.letters == letter_case::lower;
    if (value <= 0 || s.concise > detail::max_concise || s.large != large_numbers::m_runs) {
        if (!detail::has_numeral(value, s))
            return {first, std::errc::invalid_argument};
        return detail::marked_or_zero_to_chars(first, last, detail::as<std::make_unsigned_t<T>>(value), lower,
                                               static_cast<detail::marks>(s.large));
    }
    return detail::numeral_to_chars(first, last, detail::as<std::make_unsigned_t<T>>(value), lower,
                                    s.letters_from == script::unicode, s.concise);
}

// to_chars() of the canonical numeral, in the case c: the classic writing
// alone, without the checks of the other spellings.
template <detail::integer T>
constexpr std::to_chars_result to_chars(char *first, char *last, T value,
                                        letter_case c = letter_case::upper) noexcept
{
    if (value <= 0)
        return {first, std::errc::invalid_argument};
    return detail::numeral_to_chars(first, last, detail::as<std::make_unsigned_t<T>>(value), c == letter_case::lower,
                                    false, 0);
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
    return detail::finish_reading(first, r, value);
}

// A value to print as a Roman numeral, through the formatters of
// <romtol/fmt.hpp> ({fmt}), <romtol/format.hpp> (std::format) and
// <romtol/ostream.hpp>: roman::numeral{1994} prints MCMXCIV. Made explicitly
// from any integer type but bool and the character types char, wchar_t,
// char8_t, char16_t and char32_t: signed char and unsigned char, and so
// int8_t and uint8_t, count as the small integers they hold. A value below 1
// has no numeral: value() is then 0, and printing it is an error, but for 0
// (is_zero()) with the format option N, which prints N.
class numeral {
public:
    template <detail::integer T>
        requires(!std::same_as<T, char>)
    constexpr explicit numeral(T value) noexcept
        : value_(value < 1 ? 0 : detail::as<std::uintmax_t>(value)), zero_(value == 0)
    {
    }

    constexpr std::uintmax_t value() const noexcept { return value_; }
    constexpr bool is_zero() const noexcept { return zero_; }

private:
    std::uintmax_t value_;
    bool zero_;
};

// from_chars() in a script. script::ascii is the reading above.
// script::unicode reads a run of ASCII letters and Number Forms characters
// in UTF-8 (U+2160 to U+2188 but the reversed and late forms Ↄ ↄ ↅ ↆ): a
// single character Ⅱ to Ⅻ counts as its letters, ↀ as M, ↁ ↂ ↇ ↈ as 5000,
// 10,000, 50,000 and 100,000. form::strict takes what to_chars() writes with
// script::unicode, in either case, single characters standing for their
// letters (ⅯⅯⅩⅫ). A byte that is not a digit, or not whole UTF-8, ends the
// run; ptr is after its last byte.
template <detail::integer T>
constexpr std::from_chars_result from_chars(const char *first, const char *last, T &value, form f,
                                            script s) noexcept
{
    if (s == script::ascii)
        return from_chars(first, last, value, f);
    using detail::unicode_script;
    const detail::scan_result<T> r = f == form::strict ? detail::scan<T, true, unicode_script>(first, last)
                                                       : detail::scan<T, false, unicode_script>(first, last);
    return detail::finish_reading(first, r, value);
}

// What the from_chars() of reading options reads, and how strictly.
// vinculum: barred letters, each worth 1000 times the letter, by U+0305
// after each (I̅V̅VIII) or by an underscore after a group (IV_VIII, and
// leniently letter by letter, L_X_XXIII); apostrophus: |)) ((|)) |))) and
// (((|))) for 5000 to 100,000, and leniently |) and (|) for 500 and 1000;
// zero: N (or n) for 0; letters_from: Unicode's Number Forms besides ASCII.
struct reading {
    form strictness = form::lenient;
    script letters_from = script::ascii;
    bool vinculum = false;
    bool apostrophus = false;
    bool zero = false;
};

namespace detail {

// The reading of a marked script, whole: the scan and its result, in a
// function of its own for each script. clang takes the scan into it, which
// then returns in registers, as the from_chars() of the classic numeral
// does, where a call of the scan would pass the result through memory; and
// keeps it and the choice among them below out of line, so that the choice
// is a few tests and a jump, with no registers to save. g++ is left to
// choose: taken into these functions, the scans grew the code past what g++
// inlines at -O2, and its callers of from_chars() then called the classic
// reading rather than inlining it; kept out of line, each called through
// three functions where -O3 had inlined two.
#if defined(__clang__)
#define ROMTOL_MARKED_READING [[gnu::flatten, gnu::noinline]]
#define ROMTOL_MARKED_CHOICE [[gnu::noinline]]
#else
#define ROMTOL_MARKED_READING
#define ROMTOL_MARKED_CHOICE
#endif

template <class T, bool strict, class Script>
ROMTOL_MARKED_READING constexpr std::from_chars_result read_marked(const char *first, const char *last, T &value) noexcept
{
    const scan_result<T> r = scan<T, strict, Script>(first, last);
    if (r.malformed)
        return {r.ptr, std::errc::invalid_argument};
    return finish_reading(first, r, value);
}

template <class T, bool strict>
ROMTOL_MARKED_CHOICE constexpr std::from_chars_result read_marked(const char *first, const char *last, T &value,
                                                                   const reading &how) noexcept
{
    const bool unicode = how.letters_from == script::unicode;
    if (!how.vinculum && !how.apostrophus)
        return unicode ? read_marked<T, strict, unicode_script>(first, last, value)
                       : read_marked<T, strict, ascii_script>(first, last, value);
    if (how.vinculum && how.apostrophus)
        return unicode ? read_marked<T, strict, marked_script<true, true, true>>(first, last, value)
                       : read_marked<T, strict, marked_script<false, true, true>>(first, last, value);
    if (how.vinculum)
        return unicode ? read_marked<T, strict, marked_script<true, true, false>>(first, last, value)
                       : read_marked<T, strict, marked_script<false, true, false>>(first, last, value);
    return unicode ? read_marked<T, strict, marked_script<true, false, true>>(first, last, value)
                   : read_marked<T, strict, marked_script<false, false, true>>(first, last, value);
}

#undef ROMTOL_MARKED_CHOICE
#undef ROMTOL_MARKED_READING

} // namespace detail

// Reads the numeral at the start of [first, last) as how says, as the
// from_chars() above do, and besides them the marks that how asks for.
// form::strict takes exactly what to_chars() writes (in either case): the
// classic numeral, MMMM and on in ASCII; the vinculum of 4000 to 3,999,999
// (I̅V̅ or IV_, never I̅ for M); the apostrophus to 399,999; N alone for 0.
// form::lenient takes any run of letters as the other overloads do, and the
// marks where they are well formed: a bar makes a letter worth 1000 times
// as much (I̅ is 1000), and no barred letter follows an unbarred one.
//
// Returns as the other overloads, but for a numeral that is malformed (IV̅,
// X_VV strictly, an unclosed ((|), a bar over no letter, I̅ strictly) or N
// followed by a letter: {the first bad byte, errc::invalid_argument}, which
// is first when nothing at first starts a numeral.
template <detail::integer T>
constexpr std::from_chars_result from_chars(const char *first, const char *last, T &value, const reading &how) noexcept
{
    if (how.zero && first != last && (*first | ('a' - 'A')) == 'n') {
        if (last - first > 1 && detail::roman_digit_value(first[1]) != 0)
            return {first + 1, std::errc::invalid_argument};
        value = 0;
        return {first + 1, std::errc{}};
    }
    return how.strictness == form::strict ? detail::read_marked<T, true>(first, last, value, how)
                                          : detail::read_marked<T, false>(first, last, value, how);
}

namespace detail {

// Never defined, and not constexpr: a numeral literal that calls one of
// these fails to compile, and the compiler's message names the fault.
void roman_literal_is_empty();
void roman_literal_does_not_start_with_a_numeral();
void roman_literal_is_not_a_canonical_numeral();
void roman_literal_has_text_after_the_numeral();
void roman_literal_is_too_large_for_int();

// The numeral literal's value as a T. operator""_roman takes it as an int;
// the tests take a narrower T too, whose limit a short numeral passes: a
// 32-bit int's takes 2,147,484 M, which compilers take minutes to refuse.
template <integer T>
consteval T literal_value(const char *text, std::size_t size)
{
    if (size == 0)
        roman_literal_is_empty();
    T value = 0;
    const std::from_chars_result r = from_chars(text, text + size, value, form::strict);
    if (r.ec == std::errc::invalid_argument) {
        if (roman_digit_value(text[0]) == 0)
            roman_literal_does_not_start_with_a_numeral();
        roman_literal_is_not_a_canonical_numeral();
    }
    if (r.ec == std::errc::result_out_of_range)
        roman_literal_is_too_large_for_int();
    if (r.ptr != text + size)
        roman_literal_has_text_after_the_numeral();
    return value;
}

} // namespace detail

namespace literals {

// "MCMXCIV"_roman is the int 1994, at compile time. Only a canonical numeral
// with nothing after it compiles.
consteval int operator""_roman(const char *text, std::size_t size)
{
    return detail::literal_value<int>(text, size);
}

} // namespace literals

} // namespace roman

#endif // C++20

#endif

// Roman numerals for C++: roman::from_chars, in the manner of std::from_chars.
//
// The scanner in roman::detail is also the core of romtol() (romtol.h), so the
// C and C++ entry points read numerals by one and the same rule.
#ifndef ROMAN_HPP
#define ROMAN_HPP

#include <array>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

namespace roman {
namespace detail {

// The value of every byte as a Roman digit, 0 for a byte that is none. Only
// the seven ASCII letters, in either case, are digits, whatever the locale:
// folding case through the locale's tolower() would misread I in Turkish.
consteval std::array<unsigned short, 256> make_digit_values()
{
    constexpr char roman_digits[] = "ivxlcdm";
    constexpr unsigned short roman_values[] = {1, 5, 10, 50, 100, 500, 1000};
    std::array<unsigned short, 256> table{};
    for (std::size_t i = 0; roman_digits[i] != '\0'; ++i) {
        const auto lower = static_cast<unsigned char>(roman_digits[i]);
        table[lower] = roman_values[i];
        table[lower - ('a' - 'A')] = roman_values[i];
    }
    return table;
}

inline constexpr std::array<unsigned short, 256> digit_values = make_digit_values();

// Only the low eight bits of c count, so a negative char and its unsigned
// char value give the same answer.
constexpr int roman_digit_value(int c) noexcept
{
    return digit_values[static_cast<unsigned char>(c)];
}

template <class T>
struct scan_result {
    const char *ptr;   // first byte not consumed
    T value;           // value of the digits consumed, when it fits in T
    bool out_of_range; // the value does not fit in T
};

// Reads the run of digits that starts at first and ends at last or at the
// first byte that is no digit (NUL included). Each digit counts negative when
// the digit after it is strictly greater, positive otherwise. Kept as the value
// of the digits read so far, the total grows by each new digit, less twice the
// pending one when the new digit is greater; that step is never negative (the
// smallest is X after V: 10 - 2*5 = 0), so the total never falls and the first
// step that does not fit in T is the overflow.
template <class T, class Sentinel>
constexpr scan_result<T> scan(const char *first, Sentinel last) noexcept
{
    T total = 0;
    int pending = 0;
    bool out_of_range = false;
    const char *p = first;
    for (; p != last; ++p) {
        const int value = roman_digit_value(*p);
        if (value == 0)
            break;
        const int step = value > pending ? value - 2 * pending : value;
        if (std::cmp_greater(step, std::numeric_limits<T>::max() - total))
            out_of_range = true;
        if (!out_of_range)
            total = static_cast<T>(total + step);
        pending = value;
    }
    return {p, total, out_of_range};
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
    while (std::isspace(static_cast<unsigned char>(*p)))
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
concept from_chars_integer =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

} // namespace detail

// Reads the Roman numeral at the start of [first, last) into value: the
// letters I V X L C D M in either case, each counted negative when the letter
// after it is strictly greater and positive otherwise (MCMXCIV is 1994, IIX
// is 10; the form is not checked). White space is not skipped, and the range
// need not be NUL-terminated.
//
// Returns {end of the digits, errc{}} and stores the value; with no digit at
// first, {first, errc::invalid_argument}; when the value does not fit in T,
// {end of the digits, errc::result_out_of_range}. On error value is left
// alone. Never throws, never allocates, and runs at compile time too.
template <detail::from_chars_integer T>
constexpr std::from_chars_result from_chars(const char *first, const char *last, T &value) noexcept
{
    const detail::scan_result<T> r = detail::scan<T>(first, last);
    if (r.ptr == first)
        return {first, std::errc::invalid_argument};
    if (r.out_of_range)
        return {r.ptr, std::errc::result_out_of_range};
    value = r.value;
    return {r.ptr, std::errc{}};
}

} // namespace roman

#endif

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
#include <cstdint>
#include <iterator>
#include <limits>
#include <system_error>

namespace roman {
namespace detail {

// Tables of the Roman digits, built at compile time. Only the seven ASCII
// letters, in either case, are digits, whatever the locale: folding case
// through the locale's tolower() would misread I in Turkish.
struct digit_tables {
    // The value of every byte as a digit, 0 for a byte that is none.
    std::array<unsigned short, 256> value{};
    // The rank of every byte as a digit, 1 (I) to 7 (M), 0 for none.
    std::array<unsigned char, 256> rank{};
    // step[8 * pending + rank]: how much the value of the digits read so far
    // grows when a digit of this rank follows one of the pending rank (0
    // for none yet). The pending digit counts negative when the new one is
    // greater, so the step is then the new digit less twice the pending one.
    std::array<unsigned short, 64> step{};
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
    }
    for (std::size_t pending = 0; pending <= 7; ++pending) {
        for (std::size_t rank = 1; rank <= 7; ++rank) {
            const int value = roman_values[rank - 1];
            const int before = pending == 0 ? 0 : roman_values[pending - 1];
            const int step = rank > pending ? value - 2 * before : value;
            // The value never falls (the least step is X after V: 10 - 2*5),
            // which is what lets the scanner see overflow at its first step.
            if (step < 0)
                throw "a step that lowers the value";
            t.step[8 * pending + rank] = static_cast<unsigned short>(step);
        }
    }
    return t;
}

inline constexpr digit_tables digits = make_digit_tables();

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
};

// Reads the run of digits that starts at first and ends at last or at the
// first byte that is no digit (NUL included). Each digit counts negative when
// the digit after it is strictly greater, positive otherwise. The total is the
// value of the digits read so far: it never falls, so the first step that
// does not fit in T is the overflow.
template <class T, class Sentinel>
constexpr scan_result<T> scan(const char *first, Sentinel last) noexcept
{
    constexpr T max = std::numeric_limits<T>::max();
    // No step exceeds 1000: below this, a step cannot overflow (for a type
    // narrower than that, every step is checked).
    constexpr bool has_safe_range = static_cast<std::uintmax_t>(max) > 1000;
    constexpr T safe_limit = has_safe_range ? static_cast<T>(max - 1000) : T{0};
    T total = 0;
    unsigned pending = 0;
    bool out_of_range = false;
    const char *p = first;
    for (; p != last; ++p) {
        const unsigned rank = digits.rank[static_cast<unsigned char>(*p)];
        if (rank == 0)
            break;
        const unsigned step = digits.step[8 * pending + rank];
        if (has_safe_range && total <= safe_limit) [[likely]]
            total = static_cast<T>(total + step);
        else if (out_of_range || step > static_cast<std::uintmax_t>(max - total))
            out_of_range = true;
        else
            total = static_cast<T>(total + step);
        pending = rank;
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

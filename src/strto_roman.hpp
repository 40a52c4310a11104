// romtol() for any integer type, so that tests can reach its overflow rule
// with a narrow type; romtol.cpp instantiates it for long.
#ifndef ROMTOL_SRC_STRTO_ROMAN_HPP
#define ROMTOL_SRC_STRTO_ROMAN_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/scan.hpp>

#include <cctype>
#include <cerrno>
#include <iterator>
#include <limits>

namespace roman::detail {

// The white space at p, skipped. isspace() in the current locale decides,
// but it is asked only where the locale does: POSIX puts space, tab, line
// feed, vertical tab, form feed and carriage return in the space class of
// every locale, and keeps letters and digits out of it. A call per blank
// would make romtol() slower than strtol(), which reads the locale's table
// inline. Out of line: taken into its caller, g++ tested each byte's
// blanks without a branch, a third slower.
[[gnu::noinline]] inline const char *skip_leading_space(const char *p) noexcept
{
    for (;; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            continue;
        if (static_cast<unsigned>((c | ('a' - 'A')) - 'a') <= 'z' - 'a' || (c >= '0' && c <= '9') ||
            std::isspace(c) == 0)
            return p;
    }
}

// What does not fit: the type's maximum, and ERANGE. Out of line, as the
// reading after leading blanks below is, so that the common call, a numeral
// at the start that fits, makes no call, and saves no registers for one.
template <class T>
[[gnu::noinline]] T out_of_range_value() noexcept
{
    errno = ERANGE;
    return std::numeric_limits<T>::max();
}

// The numeral at p, its end stored where endptr points; what does not fit
// gives the type's maximum and ERANGE, with the end past the whole run of
// digits, as strtol() does.
template <class T>
[[gnu::always_inline]] inline T read_roman_at(const char *p, char **endptr) noexcept
{
    const scan_result<T> r = scan<T>(p, std::unreachable_sentinel);
    if (endptr != nullptr)
        *endptr = const_cast<char *>(r.ptr);
    if (r.out_of_range) [[unlikely]]
        return out_of_range_value<T>();
    return r.value;
}

// On a cache line of its own, as romtol() is (romtol.cpp): g++ placed it so
// that its copy of the scanner's loop crossed a 64-byte boundary, and
// leading blanks cost a sixth more.
template <class T>
[[gnu::noinline, gnu::aligned(64)]] T read_roman_after_space(const char *p, char **endptr) noexcept
{
    return read_roman_at<T>(skip_leading_space(p), endptr);
}

template <class T>
[[gnu::always_inline]] inline T strto_roman(const char *nptr, char **endptr) noexcept
{
    if (nptr == nullptr) {
        if (endptr != nullptr)
            *endptr = nullptr;
        return 0;
    }
    // Most strings start with their numeral: one look at the digit table.
    if (roman_digit_value(*nptr) == 0) [[unlikely]]
        return read_roman_after_space<T>(nptr, endptr);
    return read_roman_at<T>(nptr, endptr);
}

} // namespace roman::detail

#endif

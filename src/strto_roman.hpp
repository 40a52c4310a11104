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
// inline. Out of line, so that a string that starts with its numeral saves
// no registers for the calls.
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

// What does not fit gives the type's maximum and ERANGE, with the end past
// the whole run of digits, as strtol() does.
template <class T>
[[gnu::always_inline]] inline T strto_roman(const char *nptr, char **endptr) noexcept
{
    if (nptr == nullptr) {
        if (endptr != nullptr)
            *endptr = nullptr;
        return 0;
    }
    // Most strings start with their numeral: one look at the digit table.
    const char *const p = roman_digit_value(*nptr) != 0 ? nptr : skip_leading_space(nptr);
    const scan_result<T> r = scan<T>(p, std::unreachable_sentinel);
    if (endptr != nullptr)
        *endptr = const_cast<char *>(r.ptr);
    if (r.out_of_range) {
        errno = ERANGE;
        return std::numeric_limits<T>::max();
    }
    return r.value;
}

} // namespace roman::detail

#endif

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

// What does not fit gives the type's maximum and ERANGE, with the end past
// the whole run of digits, as strtol() does.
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

} // namespace roman::detail

#endif

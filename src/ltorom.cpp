// ltorom(): a numeral from C, written by the numeral core.
#include <romtol.h>

#include <romtol/roman.hpp>

#include <cerrno>
#include <cstdint>

size_t ltorom(char *buf, size_t size, long value, int flags)
{
    const int error = (flags & ~ROMTOL_LOWER) != 0 ? EINVAL : value < 1 ? EDOM : 0;
    const std::uintmax_t length = error != 0 ? 0 : roman::numeral_length(value);
    if (error != 0 || length >= size) {
        if (size > 0)
            buf[0] = '\0';
        if (error != 0)
            errno = error;
        // A long's numeral has at most LONG_MAX / 1000 + 15 letters, which
        // size_t holds wherever long fits in it.
        return static_cast<size_t>(length);
    }
    const auto letters = (flags & ROMTOL_LOWER) != 0 ? roman::letter_case::lower : roman::letter_case::upper;
    char *const end = roman::to_chars(buf, buf + length, value, letters).ptr;
    *end = '\0';
    return static_cast<size_t>(length);
}

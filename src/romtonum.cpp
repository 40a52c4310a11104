// romtonum(): a whole string validated as one canonical numeral, in the
// manner of strtonum().
#include <romtol.h>

#include <romtol/roman.hpp>

#include <cerrno>
#include <cstring>

long long romtonum(const char *s, long long minval, long long maxval, const char **errstr)
{
    const char *error = nullptr;
    int code = 0;
    long long value = 0;
    const auto fail = [&](const char *why, int errno_value) {
        error = why;
        code = errno_value;
    };
    if (s == nullptr || minval > maxval) {
        fail("invalid", EINVAL);
    } else {
        const char *const end = s + std::strlen(s);
        const auto r = roman::from_chars(s, end, value, roman::form::strict);
        if (r.ec == std::errc::invalid_argument || r.ptr != end)
            fail("invalid", EINVAL);
        else if (r.ec == std::errc::result_out_of_range || value > maxval)
            fail("too large", ERANGE);
        else if (value < minval)
            fail("too small", ERANGE);
    }
    if (errstr != nullptr)
        *errstr = error;
    if (error == nullptr)
        return value;
    errno = code;
    return 0;
}

// romtonum(): a whole string validated as one canonical numeral, in the
// manner of strtonum().
#include <romtol.h>

#include <romtol/roman.hpp>

#include <cerrno>
#include <cstring>

long long romtonum(const char *s, long long minval, long long maxval, const char **errstr)
{
    const char *error = nullptr;
    long long value = 0;
    if (s == nullptr || minval > maxval) {
        error = "invalid";
    } else {
        const char *const end = s + std::strlen(s);
        const auto r = roman::from_chars(s, end, value, roman::form::strict);
        if (r.ec == std::errc::invalid_argument || r.ptr != end)
            error = "invalid";
        else if (r.ec == std::errc::result_out_of_range || value > maxval)
            error = "too large";
        else if (value < minval)
            error = "too small";
    }
    if (errstr != nullptr)
        *errstr = error;
    if (error == nullptr)
        return value;
    errno = error[0] == 'i' ? EINVAL : ERANGE;
    return 0;
}

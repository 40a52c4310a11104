// romtonum() and romtonumf(): a whole string validated as one canonical
// numeral, in the manner of strtonum().
#include <romtol.h>

#include <romtol/roman.hpp>

#include <cerrno>
#include <cstring>

namespace {

// The contract of both: how reads the numeral, and known is false for
// flags that romtonumf() does not take.
template <class How>
long long validate(const char *s, long long minval, long long maxval, const char **errstr, bool known, const How &how)
{
    const char *error = nullptr;
    int code = 0;
    long long value = 0;
    // Only records the outcome; errstr and errno are both set from it in one place below, so no
    // branch can set one without the other.
    const auto fail = [&](const char *why, int errno_value) {
        error = why;
        code = errno_value;
    };
    // The null test has to come before strlen(). A reversed range or an unknown flag is refused
    // without reading the string.
    if (s == nullptr || minval > maxval || !known) {
        fail("invalid", EINVAL);
    } else {
        const char *const end = s + std::strlen(s);
        const auto r = roman::from_chars(s, end, value, how);
        // Syntax is judged before range: text left after the numeral is "invalid" even when the
        // value read so far lies outside the limits. The limits themselves are allowed values.
        if (r.ec == std::errc::invalid_argument || r.ptr != end)
            fail("invalid", EINVAL);
        else if (r.ec == std::errc::result_out_of_range || value > maxval)
            fail("too large", ERANGE);
        else if (value < minval)
            fail("too small", ERANGE);
    }
    // A valid numeral stores NULL here, so a caller can tell a true 0, such as N, from the 0
    // returned on failure.
    if (errstr != nullptr)
        *errstr = error;
    if (error == nullptr)
        return value;
    errno = code;
    return 0;
}

} // namespace

long long romtonum(const char *s, long long minval, long long maxval, const char **errstr)
{
    return validate(s, minval, maxval, errstr, true, roman::form::strict);
}

long long romtonumf(const char *s, long long minval, long long maxval, int flags, const char **errstr)
{
    // ROMTOL_CONCISE is absent, so concise forms are refused. ROMTOL_LOWER is accepted but changes
    // nothing in how the numeral is read.
    constexpr int known = ROMTOL_LOWER | ROMTOL_UNICODE | ROMTOL_VINCULUM | ROMTOL_VINCULUM_ASCII | ROMTOL_APOSTROPHUS |
                          ROMTOL_ZERO;
    roman::reading how;
    how.strictness = roman::form::strict;
    how.letters_from = (flags & ROMTOL_UNICODE) != 0 ? roman::script::unicode : roman::script::ascii;
    // Either vinculum flag turns on the same reading, so IV_VIII gives 4008 under both.
    how.vinculum = (flags & (ROMTOL_VINCULUM | ROMTOL_VINCULUM_ASCII)) != 0;
    how.apostrophus = (flags & ROMTOL_APOSTROPHUS) != 0;
    how.zero = (flags & ROMTOL_ZERO) != 0;
    return validate(s, minval, maxval, errstr, (flags & ~known) == 0, how);
}

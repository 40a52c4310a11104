// ltorom(): a numeral from C, written by the numeral core.
#include <romtol.h>

#include <romtol/roman.hpp>

#include <cerrno>
#include <cstdint>

namespace {

constexpr int concise_mask = ROMTOL_CONCISE(7);

// The spelling that flags ask for, or false for a flag that is none.
bool spelling_of(int flags, roman::spelling &s)
{
    const auto concise = static_cast<unsigned>((flags & concise_mask) >> 2);
    if ((flags & ~(ROMTOL_LOWER | ROMTOL_UNICODE | concise_mask)) != 0 || concise > 4)
        return false;
    s.letters = (flags & ROMTOL_LOWER) != 0 ? roman::letter_case::lower : roman::letter_case::upper;
    s.letters_from = (flags & ROMTOL_UNICODE) != 0 ? roman::script::unicode : roman::script::ascii;
    s.concise = concise;
    return true;
}

} // namespace

size_t ltorom(char *buf, size_t size, long value, int flags)
{
    roman::spelling spelling;
    const int error = !spelling_of(flags, spelling) ? EINVAL : value < 1 ? EDOM : 0;
    const std::uintmax_t length = error != 0 ? 0 : roman::numeral_size(value, spelling);
    if (error != 0 || length >= size) {
        if (size > 0)
            buf[0] = '\0';
        if (error != 0)
            errno = error;
        // A long's numeral has at most LONG_MAX / 1000 + 15 bytes (fewer in
        // Unicode, whose top letter is 100,000), which size_t holds.
        return static_cast<size_t>(length);
    }
    char *const end = roman::to_chars(buf, buf + length, value, spelling).ptr;
    *end = '\0';
    return static_cast<size_t>(length);
}

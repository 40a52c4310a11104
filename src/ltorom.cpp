// ltorom(): a numeral from C, written by the numeral core.
#include <romtol.h>

#include <romtol/roman.hpp>

#include <cerrno>
#include <cstdint>

namespace {

constexpr int concise_mask = ROMTOL_CONCISE(7);
constexpr int marks_mask = ROMTOL_VINCULUM | ROMTOL_VINCULUM_ASCII | ROMTOL_APOSTROPHUS;

// The spelling that flags ask for, or false for a flag that is none, or
// more than one mark, or a mark with Unicode letters or a concise form.
bool spelling_of(int flags, roman::spelling &s)
{
    const auto concise = static_cast<unsigned>((flags & concise_mask) >> 2);
    const int marks = flags & marks_mask;
    if ((flags & ~(ROMTOL_LOWER | ROMTOL_UNICODE | concise_mask | marks_mask | ROMTOL_ZERO)) != 0 || concise > 4 ||
        (marks & (marks - 1)) != 0 || (marks != 0 && (flags & (ROMTOL_UNICODE | concise_mask)) != 0))
        return false;
    s.letters = (flags & ROMTOL_LOWER) != 0 ? roman::letter_case::lower : roman::letter_case::upper;
    s.letters_from = (flags & ROMTOL_UNICODE) != 0 ? roman::script::unicode : roman::script::ascii;
    s.concise = concise;
    s.large = marks == ROMTOL_VINCULUM        ? roman::large_numbers::vinculum
              : marks == ROMTOL_VINCULUM_ASCII ? roman::large_numbers::vinculum_ascii
              : marks == ROMTOL_APOSTROPHUS    ? roman::large_numbers::apostrophus
                                               : roman::large_numbers::m_runs;
    s.zero = (flags & ROMTOL_ZERO) != 0;
    return true;
}

} // namespace

size_t ltorom(char *buf, size_t size, long value, int flags)
{
    roman::spelling spelling;
    const bool known = spelling_of(flags, spelling);
    // numeral_size() is 0 exactly where the spelling has no numeral.
    const std::uintmax_t length = known ? roman::numeral_size(value, spelling) : 0;
    const int error = !known ? EINVAL : length == 0 ? EDOM : 0;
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

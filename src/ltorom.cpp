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

// Every spelling, every error and every short buffer: the length first,
// then the letters when they fit. Out of line, so that the common call
// below saves no registers for it.
[[gnu::noinline]] size_t spelled_ltorom(char *buf, size_t size, long value, int flags)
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

} // namespace

[[gnu::aligned(64), gnu::flatten]] size_t ltorom(char *buf, size_t size, long value, int flags)
{
    // The common call, a classic numeral to 3999 in either case into a buffer
    // with room for it, does what roman::to_chars() does at run time: one
    // lookup of the plain numerals' table for the length and the letters,
    // and their copy, which calls nothing. The NUL first, from
    // the length at hand; the flags' case is a constant in each copy.
    // Flattened, so that even at -O2 (Debian's flags) the copies are inlined
    // here rather than called.
    if ((flags & ~ROMTOL_LOWER) == 0 && value > 0 && value < 4000) [[likely]] {
        // Below 4000, at most 15 bytes: no run of M for memset().
        const auto numeral = roman::detail::plain_tail_below_4000(static_cast<std::uint32_t>(value));
        if (numeral.size < size) [[likely]] {
            buf[numeral.size] = '\0';
            if (flags == 0) [[likely]]
                roman::detail::copy_plain_tail(buf, numeral.size, *numeral.entry, 0);
            else
                roman::detail::copy_plain_tail(buf, numeral.size, *numeral.entry, 'a' - 'A');
            return numeral.size;
        }
    }
    return spelled_ltorom(buf, size, value, flags);
}

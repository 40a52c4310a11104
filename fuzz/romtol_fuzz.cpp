// Checks, for arbitrary bytes, what romtol(), roman::from_chars() in both
// forms, roman::to_chars() and is_roman() must give whatever the input.
#include <romtol/roman.hpp>
#include <romtol.h>

#include "oracle.hpp"
#include "roman-filter/scan_padded.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Expects first to last to be a non-empty run of digits whose value as a long is already known.
// T's maximum then selects the outcome: CC is 200, which overflows std::int8_t but fits
// std::uint8_t, so the instantiations reach both branches on the same input.
template <class T>
void check_narrow(const char *first, const char *last, long value)
{
    // A starting value that is not 0, so that a write on overflow, be it 0 or a clamped maximum,
    // shows up below.
    T narrow = 7;
    const auto r = roman::from_chars(first, last, narrow);
    // This holds on overflow too: the whole run is consumed even when its value does not fit T.
    check(r.ptr == last, "narrow from_chars stops where romtol does");
    if (value > static_cast<long>(std::numeric_limits<T>::max())) {
        check(r.ec == std::errc::result_out_of_range, "narrow overflow is out of range");
        check(narrow == 7, "value left alone on overflow");
    } else {
        check(r.ec == std::errc{}, "narrow value that fits");
        check(narrow == value, "narrow value");
    }
}

bool same_letters_ignoring_case(const char *a, const char *b, std::size_t size)
{
    // Setting bit 0x20 folds ASCII case, X (0x58) to x (0x78). It also merges some bytes that are
    // not letters, so the result means something only for runs of digit letters.
    for (std::size_t i = 0; i < size; ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    return true;
}

// What the strict reading accepts, to_chars() writes back letter for letter;
// and it accepts nothing that the lenient reading rejects.
void check_strict(const char *first, const char *last)
{
    // No numeral has the value -1, so it still being there proves that nothing was stored.
    long lenient = -1, strict = -1;
    const auto l = roman::from_chars(first, last, lenient);
    const auto s = roman::from_chars(first, last, strict, roman::form::strict);
    if (s.ec == std::errc::invalid_argument) {
        check(s.ptr == first && strict == -1, "a strict refusal stays at first, value alone");
        return;
    }
    // With invalid_argument handled above, what is left is success or overflow. A letter adds at
    // most 1000, so even a 32-bit long needs more than two million letters to overflow.
    check(s.ec == std::errc{}, "no long overflows on a fuzzer's input");
    check(l.ec == std::errc{} && l.ptr == s.ptr && lenient == strict, "strict agrees with lenient");
    const std::size_t size = static_cast<std::size_t>(s.ptr - first);
    // The block has exactly the size of the run read, so a numeral longer than the input cannot
    // fit and one byte written too many lands outside the allocation.
    const std::unique_ptr<char[]> written(new char[size]);
    const auto w = roman::to_chars(written.get(), written.get() + size, strict);
    check(w.ec == std::errc{} && w.ptr == written.get() + size, "to_chars fills exactly the run");
    check(same_letters_ignoring_case(first, written.get(), size), "to_chars writes what strict read");
}

// A value drawn from the input, written and read back in both forms.
void check_round_trip(const std::uint8_t *data, std::size_t size)
{
    // Zeroed first because fewer than eight bytes may be copied; an empty input leaves 0 and so
    // the value -1000.
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    // The range is -1000 to 1,998,999: a remainder of 2994 gives 1994, and one of 1000 or less
    // gives a value with no numeral.
    const long long value = static_cast<long long>(bits % 2'000'000) - 1000; // some below 1
    // The longest numeral in that range is that of 1,998,888, with 1998 letters M and the 12 of
    // DCCCLXXXVIII, 2010 in all.
    char text[2100];
    const auto c = bits >> 63 ? roman::letter_case::lower : roman::letter_case::upper;
    const auto w = roman::to_chars(text, text + sizeof text, value, c);
    if (value < 1) {
        check(w.ec == std::errc::invalid_argument && w.ptr == text, "no numeral below 1");
        return;
    }
    check(w.ec == std::errc{}, "to_chars of a value that fits the buffer");
    check(static_cast<std::uintmax_t>(w.ptr - text) == roman::numeral_size(value), "numeral_size");
    for (const auto f : {roman::form::lenient, roman::form::strict}) {
        long long back = 0;
        const auto r = roman::from_chars(text, w.ptr, back, f);
        check(r.ec == std::errc{} && r.ptr == w.ptr && back == value, "the value comes back");
    }
}

// The scanner's fast path against its plain loop, with bytes after the
// range that would change the value if it read them.
void check_padded(const char *first, const char *last)
{
    // The extra padded_width bytes let the padded scan load past the end of the range and stay
    // inside the buffer, even with all 64 bytes in use.
    char buffer[padded_width + 64];
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(last - first), 64);
    // M is the filler because it outranks the other letters: a range ending in X that took in one
    // M would count 990 for the two instead of 10.
    std::memset(buffer, 'M', sizeof buffer);
    std::memcpy(buffer, first, size);
    const auto plain = roman::detail::scan<long>(buffer, buffer + size);
    const auto padded = scan_padded<long>(buffer, buffer + size);
    check(padded.ptr == plain.ptr && padded.value == plain.value, "the padded scan agrees with the plain one");
}

} // namespace

// Unicode and the concise forms: whatever strict reads, lenient reads alike;
// what strict reads, to_chars() writes back in capitals; and a value with a
// spelling drawn from the input comes back through the readings.
void check_spellings(const std::uint8_t *data, std::size_t size)
{
    const char *first = reinterpret_cast<const char *>(data);
    const char *last = first + size;
    long long lenient = -1, strict = -1;
    const auto l = roman::from_chars(first, last, lenient, roman::form::lenient, roman::script::unicode);
    const auto s = roman::from_chars(first, last, strict, roman::form::strict, roman::script::unicode);
    if (s.ec == std::errc{}) {
        check(l.ec == std::errc{} && l.ptr == s.ptr && lenient == strict, "strict Unicode reads as lenient does");
        // Bounds the text for the buffer: at 10,000,000 the numeral is 100 characters for 100,000,
        // of three UTF-8 bytes each, 300 bytes in all.
        if (strict <= 10'000'000) {
            char text[512];
            const roman::spelling capitals{roman::letter_case::upper, roman::script::unicode, 0};
            const auto w = roman::to_chars(text, text + sizeof text, strict, capitals);
            // Only the value is compared, not the bytes, since small letters in the input come
            // back as capitals.
            long long back = -1;
            const auto b = roman::from_chars(text, w.ptr, back, roman::form::strict, roman::script::unicode);
            check(w.ec == std::errc{} && b.ptr == w.ptr && back == strict, "to_chars writes what strict read");
        }
    }
    // The value and the spelling below use up data[0] to data[3].
    if (size < 4)
        return;
    // Twenty bits reduced to 1 to 1,000,000, so never 0: the bytes FF FF 0F make 1,048,575, whose
    // remainder 48,575 gives 48,576.
    const long long value = 1 + (data[0] | data[1] << 8 | (data[2] & 0x0F) << 16) % 1'000'000;
    // Bit 0 picks the case, bit 1 the script, and the upper six bits a concise form from 0 to 4:
    // 0x0B is lower case, Unicode, concise form 2.
    const roman::spelling spelling{(data[3] & 1) != 0 ? roman::letter_case::lower : roman::letter_case::upper,
                                   (data[3] & 2) != 0 ? roman::script::unicode : roman::script::ascii,
                                   static_cast<unsigned>(data[3] >> 2) % 5};
    const std::size_t written_size = static_cast<std::size_t>(roman::numeral_size(value, spelling));
    const std::unique_ptr<char[]> text(new char[written_size]);
    const auto w = roman::to_chars(text.get(), text.get() + written_size, value, spelling);
    check(w.ec == std::errc{} && w.ptr == text.get() + written_size, "numeral_size is what to_chars writes");
    for (const roman::form f : {roman::form::lenient, roman::form::strict}) {
        // The strict reading takes only the classic form, so a concise spelling is read back by
        // the lenient one alone.
        if (f == roman::form::strict && spelling.concise != 0)
            continue;
        long long back = -1;
        const auto b = roman::from_chars(text.get(), w.ptr, back, f, spelling.letters_from);
        check(b.ec == std::errc{} && b.ptr == w.ptr && back == value, "a spelling reads back");
    }
}

// Works on two views of the input. romtol() needs a NUL-terminated string, so the checks built on
// its result use the copy; check_spellings() and check_round_trip() take the raw bytes, NULs
// included. The value and end that romtol() gives are the reference for from_chars() and the
// narrow types.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy up to the first NUL, in a block of exactly that size: reading
    // past the NUL is caught by AddressSanitizer.
    const std::size_t length = strnlen(reinterpret_cast<const char *>(data), size);
    const std::unique_ptr<char[]> text(new char[length + 1]);
    std::memcpy(text.get(), data, length);
    text[length] = '\0';
    const char *nptr = text.get();
    const char *nul = nptr + length;

    const char *digits = nptr;
    // The cast keeps bytes from 0x80 up out of the negative range, where isspace() is undefined.
    // The NUL is no white space, so the loop ends inside the copy.
    while (std::isspace(static_cast<unsigned char>(*digits)))
        ++digits;

    char *end = nullptr;
    // Cleared first because romtol() leaves errno alone on success, and an old value would fail
    // the check below.
    errno = 0;
    const long value = romtol(nptr, &end);
    check(errno == 0, "errno untouched");
    check(end >= digits && end <= nul, "end lies past the white space, up to the NUL");
    // The loop stops only on meeting end, so it relies on the check above that end does not lie
    // before digits.
    for (const char *p = digits; p != end; ++p)
        check(is_roman(*p), "every byte consumed is a digit");
    check(!is_roman(*end), "the conversion stops at the first byte that is no digit");
    // Holds for ill-formed numerals too, since a greater digit is worth at least twice the one it
    // turns negative: VX is still 5.
    check((value == 0) == (end == digits), "0 exactly when no digit was consumed");
    check(value >= 0, "never negative");
    check(value == evaluate(digits, end), "value of the digits consumed");

    long from_chars_value = -1;
    // Starts at digits, not nptr, so that both readers face the same run; the range ends at the
    // NUL and excludes it.
    const auto r = roman::from_chars(digits, nul, from_chars_value);
    check(r.ptr == end, "from_chars stops where romtol does");
    if (end == digits) {
        check(r.ec == std::errc::invalid_argument && from_chars_value == -1, "no digit");
    } else {
        check(r.ec == std::errc{} && from_chars_value == value, "from_chars value");
        check_narrow<std::int8_t>(digits, end, value);
        check_narrow<std::uint8_t>(digits, end, value);
        check_narrow<std::int16_t>(digits, end, value);
    }

    check_strict(digits, nul);
    check_padded(digits, nul);
    check_spellings(data, size);
    check_round_trip(data, size);

    for (std::size_t i = 0; i < size; ++i) {
        // Where char is signed, byte 0xC9 becomes -55 here while data[i] stays 201; is_roman()
        // must answer alike for both.
        const int c = static_cast<char>(data[i]);
        check(is_roman(c) == is_roman(data[i]), "a byte and its negative code agree");
        check(is_roman(c) == (letter_value(static_cast<char>(c)) != 0), "is_roman");
    }
    return 0;
}

// Checks, for arbitrary bytes, what romtol(), roman::from_chars() and
// is_roman() must give whatever the input.
#include "roman.hpp"
#include "romtol.h"

#include "oracle.hpp"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

template <class T>
void check_narrow(const char *first, const char *last, long value)
{
    T narrow = 7;
    const auto r = roman::from_chars(first, last, narrow);
    check(r.ptr == last, "narrow from_chars stops where romtol does");
    if (value > static_cast<long>(std::numeric_limits<T>::max())) {
        check(r.ec == std::errc::result_out_of_range, "narrow overflow is out of range");
        check(narrow == 7, "value left alone on overflow");
    } else {
        check(r.ec == std::errc{}, "narrow value that fits");
        check(narrow == value, "narrow value");
    }
}

} // namespace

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
    while (std::isspace(static_cast<unsigned char>(*digits)))
        ++digits;

    char *end = nullptr;
    errno = 0;
    const long value = romtol(nptr, &end);
    check(errno == 0, "errno untouched");
    check(end >= digits && end <= nul, "end lies past the white space, up to the NUL");
    for (const char *p = digits; p != end; ++p)
        check(is_roman(*p), "every byte consumed is a digit");
    check(!is_roman(*end), "the conversion stops at the first byte that is no digit");
    check((value == 0) == (end == digits), "0 exactly when no digit was consumed");
    check(value >= 0, "never negative");
    check(value == evaluate(digits, end), "value of the digits consumed");

    long from_chars_value = -1;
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

    for (std::size_t i = 0; i < size; ++i) {
        const int c = static_cast<char>(data[i]);
        check(is_roman(c) == is_roman(data[i]), "a byte and its negative code agree");
        check(is_roman(c) == (letter_value(static_cast<char>(c)) != 0), "is_roman");
    }
    return 0;
}

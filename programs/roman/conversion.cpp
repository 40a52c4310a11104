/*
 * Turns the text of a value into a number, or into the fault that explains why it has none.
 * Numerals are read in the form asked for, and a lenient second reading tells a numeral that is
 * merely not canonical from text that is no numeral. numeral_not_read() picks the reader by the
 * bytes it finds: marks first, then non-ASCII characters.
 */
#include "conversion.hpp"

long long long_digits_value(std::string_view digits)
{
    if (digits.empty())
        return -1;
    const std::size_t zeros = digits.find_first_not_of('0');
    if (zeros == std::string_view::npos)
        return 0;
    // Leading zeros must not count towards the length: 007 is measured as 7.
    digits.remove_prefix(zeros);
    if (digits.size() <= max_decimal)
        return digits_value(digits);
    // Too long to convert, so only checked: all digits give max_value + 1, anything else -1.
    for (const char c : digits)
        if (c < '0' || c > '9')
            return -1;
    return max_value + 1;
}

conversion read_unicode_numeral(std::string_view value, roman::form reading, long long max)
{
    return read_numeral<roman::script::unicode>(value, reading, max);
}

namespace {

// The bytes that only a numeral with marks has: the underscore, the
// overline's first byte, and the apostrophus.
bool has_marks(std::string_view value)
{
    // The cast matters where char is signed: 0xCC would be negative and never match.
    for (const char c : value)
        if (c == '_' || c == '(' || c == '|' || static_cast<unsigned char>(c) == 0xCC)
            return true;
    return false;
}

} // namespace

conversion read_marked_numeral(std::string_view value, roman::form reading, long long max)
{
    const char *const first = value.data(), *const last = first + value.size();
    roman::reading how{reading, roman::script::unicode, true, true, false};
    long long number = 0;
    const auto r = roman::from_chars(first, last, number, how);
    if (r.ec == std::errc::invalid_argument || r.ptr != last) {
        // A lenient reading has already failed here, so a second would find nothing new.
        if (reading == roman::form::lenient)
            return {fault::not_a_value};
        how.strictness = roman::form::lenient;
        long long lenient = 0;
        const auto l = roman::from_chars(first, last, lenient, how);
        if (l.ec == std::errc::invalid_argument || l.ptr != last)
            return {fault::not_a_value};
        // The number is 0 where the lenient value overflows or exceeds max.
        return {fault::not_canonical, l.ec == std::errc{} && lenient <= max ? lenient : 0};
    }
    // The whole text was read, so an error left here is overflow.
    if (r.ec != std::errc{} || number > max)
        return {fault::too_large};
    return {fault::none, number};
}

conversion numeral_not_read(std::string_view value, roman::script script, roman::form reading, long long max)
{
    if (has_marks(value))
        return read_marked_numeral(value, reading, max);
    if (script == roman::script::ascii) {
        for (const char c : value)
            if (static_cast<unsigned char>(c) >= 0x80)
                return read_unicode_numeral(value, reading, max);
    }
    const char *const first = value.data(), *const last = first + value.size();
    long long lenient = 0;
    const auto r = roman::from_chars(first, last, lenient, roman::form::lenient, script);
    if (r.ec == std::errc::invalid_argument || r.ptr != last)
        return {fault::not_a_value};
    return {fault::not_canonical, r.ec == std::errc{} && lenient <= max ? lenient : 0};
}

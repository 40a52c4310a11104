// A classified value converted, once: to the number whose result is its
// numeral, or to the numeral's number, or to why it has no result.
#ifndef ROMTOL_PROGRAMS_ROMAN_CONVERSION_HPP
#define ROMTOL_PROGRAMS_ROMAN_CONVERSION_HPP

#include "classify.hpp"
#include "convert.hpp"

#include <romtol/roman.hpp>

#include <cstddef>
#include <string_view>
#include <system_error>

enum class fault : unsigned char {
    none,
    not_a_value,   // neither a number nor a numeral
    below_one,     // 0 or a negative number
    too_large,     // above max_value (or the settings' max)
    not_canonical, // numeral letters alone that the reading chosen does not take
    line_too_long, // of 64 KiB or more: never classified
};

// A number's result is its numeral, a numeral's its number.
struct conversion {
    fault why;
    long long value = 0; // fault::none: 1 to max_value; not_canonical: what --lenient reads if up to max_value, else 0
};

// The longest decimal of a value up to max_value.
inline constexpr std::size_t max_decimal = 7;

// digits_value() of no digit, or of more than max_decimal: out of line,
// as no value of roman has more but for leading zeros.
long long long_digits_value(std::string_view digits);

// Decimal digits alone, at least one: their value, or max_value + 1 for any
// larger one (twenty digits do not wrap around); -1 for anything else.
[[gnu::always_inline]] inline long long digits_value(std::string_view digits)
{
    if (digits.size() - 1 >= max_decimal) [[unlikely]]
        return long_digits_value(digits);
    long long number = 0;
    for (const char c : digits) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
        if (digit > 9)
            return -1;
        number = number * 10 + digit;
    }
    return number;
}

// A numeral that the reading did not take whole. Where it began in ASCII
// and goes on past it (MCMⅩⅭⅣ, I̅V̅, IV_, M|))), it is read again in Unicode
// with the marks; else it is numeral letters alone that the reading chosen
// refused (then with what the lenient reading reads, for the message to
// tell), or no numeral. Out of line, as only invalid values and such mixed
// ones come here.
conversion numeral_not_read(std::string_view value, roman::script script, roman::form reading, long long max);

// A numeral in script, read as reading says, up to max.
template <roman::script script>
[[gnu::always_inline]] inline conversion read_numeral(std::string_view value, roman::form reading,
                                                      long long max = max_value)
{
    const char *const first = value.data(), *const last = first + value.size();
    long long number = 0;
    const auto r = roman::from_chars(first, last, number, reading, script);
    if (r.ptr != last || r.ec == std::errc::invalid_argument) [[unlikely]]
        return numeral_not_read(value, script, reading, max);
    if (r.ec != std::errc{} || number > max)
        return {fault::too_large};
    return {fault::none, number};
}

// read_numeral() in Unicode, out of line: the ASCII reading alone is hot.
conversion read_unicode_numeral(std::string_view value, roman::form reading, long long max = max_value);

// A numeral with marks, the vinculum or the apostrophus, in ASCII or
// Unicode letters, read as reading says, up to max.
conversion read_marked_numeral(std::string_view value, roman::form reading, long long max);

// A numeral of the kind classify() told, read as reading says.
[[gnu::always_inline]] inline conversion convert_numeral(std::string_view value, item_kind kind, roman::form reading,
                                                         long long max = max_value)
{
    return kind == item_kind::ascii_numeral ? read_numeral<roman::script::ascii>(value, reading, max)
                                            : read_unicode_numeral(value, reading, max);
}

// An optional + and decimal digits: a number, whose result is its numeral;
// 0 too, where zero (--zero).
[[gnu::always_inline]] inline conversion convert_decimal(std::string_view value, long long max = max_value,
                                                         bool zero = false)
{
    if (value.front() == '+')
        value.remove_prefix(1);
    const long long number = digits_value(value);
    if (number >= 1 && number <= max) [[likely]]
        return {fault::none, number};
    if (number == 0 && zero)
        return {fault::none, 0};
    return {number < 0 ? fault::not_a_value : number == 0 ? fault::below_one : fault::too_large};
}

// - and decimal digits: a number with no numeral.
inline conversion convert_negative(std::string_view value)
{
    value.remove_prefix(1);
    return {digits_value(value) < 0 ? fault::not_a_value : fault::below_one};
}

#endif

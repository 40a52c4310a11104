// A classified value converted, once: to the number whose result is its
// numeral, or to the numeral's number, or to why it has no result.
#ifndef ROMTOL_PROGRAMS_ROMAN_CONVERSION_HPP
#define ROMTOL_PROGRAMS_ROMAN_CONVERSION_HPP

#include "classify.hpp"
#include "convert.hpp"

#include <romtol/roman.hpp>

#include <string_view>
#include <system_error>

enum class fault {
    none,
    not_a_value,   // neither a number nor a numeral
    below_one,     // 0 or a negative number
    too_large,     // above max_value
    not_canonical, // a numeral that the reading chosen does not take
    line_too_long, // of 64 KiB or more: never classified
};

struct conversion {
    fault why;
    bool to_numeral = false; // a number, whose result is its numeral; else a numeral, whose result is its number
    long long value = 0;     // of the result
    long long lenient = 0;   // not_canonical: what --lenient would read, if up to max_value; else 0
};

// The lenient reading of a numeral that the strict one refused, for the
// message to tell; apart, as only invalid values need it.
[[gnu::noinline]] inline conversion not_canonical(const char *first, const char *last, roman::script script)
{
    long long lenient = 0;
    const auto r = roman::from_chars(first, last, lenient, roman::form::lenient, script);
    return {fault::not_canonical, false, 0, r.ec == std::errc{} && lenient <= max_value ? lenient : 0};
}

[[gnu::always_inline]] inline conversion convert_value(std::string_view value, const classified &item,
                                                       roman::form reading)
{
    switch (item.kind) {
    case item_kind::nothing:
        return {fault::not_a_value};
    case item_kind::negative:
        return {fault::below_one};
    case item_kind::decimal: {
        // Past max_value, more digits only make it larger: stop there, so
        // that twenty digits do not wrap around.
        long long number = 0;
        for (const char c : item.digits) {
            number = number * 10 + (c - '0');
            if (number > max_value)
                return {fault::too_large};
        }
        if (number == 0)
            return {fault::below_one};
        return {fault::none, true, number};
    }
    case item_kind::numeral:
        break;
    }
    const char *const first = value.data(), *const last = first + value.size();
    long long number = 0;
    // The ASCII reading is called as such: it is the hot one.
    const auto r = item.script == roman::script::ascii ? roman::from_chars(first, last, number, reading)
                                                        : roman::from_chars(first, last, number, reading, item.script);
    if (r.ec == std::errc::invalid_argument || r.ptr != last)
        return not_canonical(first, last, item.script);
    if (r.ec != std::errc{} || number > max_value)
        return {fault::too_large};
    return {fault::none, false, number};
}

#endif

// What a value is, told once from its bytes: the rest of roman converts
// and reports what this finds.
#ifndef ROMTOL_PROGRAMS_ROMAN_CLASSIFY_HPP
#define ROMTOL_PROGRAMS_ROMAN_CLASSIFY_HPP

#include "letters.hpp"

#include <romtol/roman.hpp>

#include <string_view>

enum class item_kind {
    nothing,  // neither a number nor a numeral (an empty value too)
    decimal,  // an optional + and decimal digits
    negative, // - and decimal digits
    numeral,  // numeral letters alone
};

struct classified {
    item_kind kind;
    std::string_view digits;                      // of a number, without its sign
    roman::script script = roman::script::ascii; // of a numeral: ascii where it is ASCII alone
};

[[gnu::always_inline]] inline bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Loops, not find_first_not_of(), which calls memchr() for every byte.
[[gnu::always_inline]] inline bool all_digits(std::string_view value)
{
    for (const char c : value)
        if (!is_digit(c))
            return false;
    return !value.empty();
}

[[gnu::always_inline]] inline classified classify(std::string_view value)
{
    if (value.empty())
        return {item_kind::nothing, {}};
    const char sign = value.front();
    if (sign == '+' || sign == '-') {
        const std::string_view digits = value.substr(1);
        if (!all_digits(digits))
            return {item_kind::nothing, {}};
        return {sign == '+' ? item_kind::decimal : item_kind::negative, digits};
    }
    if (is_digit(sign))
        return {all_digits(value) ? item_kind::decimal : item_kind::nothing, value};
    roman::script script = roman::script::ascii;
    const char *const last = value.data() + value.size();
    for (const char *p = value.data(); p < last;) {
        const word_char c = word_char_at(p, last);
        if (c.letters == 0)
            return {item_kind::nothing, {}};
        if (c.size != 1)
            script = roman::script::unicode;
        p += c.size;
    }
    return {item_kind::numeral, {}, script};
}

#endif

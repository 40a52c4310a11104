// What a value is, told once: from its first character, which for a numeral
// is an ASCII letter or a Number Forms one. The conversion of each kind reads
// the rest, and finds there where the value is no such thing after all.
#ifndef ROMTOL_PROGRAMS_ROMAN_CLASSIFY_HPP
#define ROMTOL_PROGRAMS_ROMAN_CLASSIFY_HPP

#include "letters.hpp"

#include <romtol/roman.hpp>

#include <string_view>

enum class item_kind {
    nothing,         // empty, or no digit, sign or numeral letter first
    decimal,         // a digit or + first
    negative,        // - first
    ascii_numeral,   // an ASCII numeral letter first
    unicode_numeral, // a Number Forms numeral character first
    marked_numeral,  // ( or | first: the apostrophus
};

[[gnu::always_inline]] inline item_kind classify(std::string_view value)
{
    if (value.empty())
        return item_kind::nothing;
    const char first = value.front();
    if (first >= '0' && first <= '9')
        return item_kind::decimal;
    if (const int size = numeral_letter_size(value.data(), value.data() + value.size()); size != 0)
        return size == 1 ? item_kind::ascii_numeral : item_kind::unicode_numeral;
    if (first == '(' || first == '|')
        return item_kind::marked_numeral;
    return first == '+' ? item_kind::decimal : first == '-' ? item_kind::negative : item_kind::nothing;
}

#endif

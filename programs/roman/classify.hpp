// What a value is, told once: from its first character, and for a numeral
// whether it is ASCII alone. The conversion of each kind reads the rest, and
// finds there where the value is no such thing after all.
#ifndef ROMTOL_PROGRAMS_ROMAN_CLASSIFY_HPP
#define ROMTOL_PROGRAMS_ROMAN_CLASSIFY_HPP

#include "letters.hpp"

#include <romtol/roman.hpp>

#include <string_view>

enum class item_kind {
    nothing,  // empty, or no digit, sign or numeral letter first
    decimal,  // a digit or + first
    negative, // - first
    numeral,  // a numeral letter first
};

struct classified {
    item_kind kind;
    roman::script script = roman::script::ascii; // of a numeral's first letter
};

[[gnu::always_inline]] inline classified classify(std::string_view value)
{
    if (value.empty())
        return {item_kind::nothing};
    const char first = value.front();
    if (first >= '0' && first <= '9')
        return {item_kind::decimal};
    const word_char letter = word_char_at(value.data(), value.data() + value.size());
    if (letter.letters != 0)
        return {item_kind::numeral, letter.size == 1 ? roman::script::ascii : roman::script::unicode};
    return {first == '+' ? item_kind::decimal : first == '-' ? item_kind::negative : item_kind::nothing};
}

#endif

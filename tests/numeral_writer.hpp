// Writes canonical Roman numerals, an oracle independent of the reader.
#ifndef NUMERAL_WRITER_HPP
#define NUMERAL_WRITER_HPP

#include <string>

// n from 0 (the empty string) to 3999, in upper or lower case.
inline std::string write_numeral(int n, bool upper)
{
    struct step { int value; const char *upper; const char *lower; };
    static const step steps[] = {
        {1000, "M", "m"}, {900, "CM", "cm"}, {500, "D", "d"}, {400, "CD", "cd"},
        {100, "C", "c"},  {90, "XC", "xc"},  {50, "L", "l"},  {40, "XL", "xl"},
        {10, "X", "x"},   {9, "IX", "ix"},   {5, "V", "v"},   {4, "IV", "iv"},
        {1, "I", "i"},
    };
    std::string text;
    for (const step &s : steps) {
        for (; n >= s.value; n -= s.value)
            text += upper ? s.upper : s.lower;
    }
    return text;
}

#endif

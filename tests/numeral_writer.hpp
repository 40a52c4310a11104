// The canonical numerals of 0 to 3999, from the tests' one numeral writer
// (numerals.py, which writes numerals.inc at build time): an oracle
// independent of the library's tables.
#ifndef ROMTOL_TESTS_NUMERAL_WRITER_HPP
#define ROMTOL_TESTS_NUMERAL_WRITER_HPP

#include <string>

// n from 0 (the empty string) to 3999, in upper or lower case.
inline std::string write_numeral(int n, bool upper)
{
    static constexpr const char *numerals[] = {
#include "numerals.inc"
    };
    static_assert(sizeof numerals / sizeof numerals[0] == 4000);
    std::string text = numerals[n];
    if (!upper)
        for (char &c : text)
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

#endif

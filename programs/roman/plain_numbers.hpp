// The bulk of roman's input, lines of 1 to 4 digits, the first not 0: each
// a number that every setting converts, to a numeral of 21 bytes at most.
// Their loop is compiled apart from the loop over the lines, so that the
// code of that one for other items stays as it was.
#ifndef ROMTOL_PROGRAMS_ROMAN_PLAIN_NUMBERS_HPP
#define ROMTOL_PROGRAMS_ROMAN_PLAIN_NUMBERS_HPP

#include "convert.hpp"

#include "common/io.hpp"

#include <romtol/roman.hpp>

// Whether convert_plain_numbers() writes the numbers' numerals as how says:
// the classic spelling in ASCII letters, in either case, each item ended by
// a line feed.
bool takes_plain_numbers(const settings &how, const output_buffer &out);

// Converts such lines from p on, before end, each through roman::to_chars()
// into out's storage, with the settings read once rather than at every
// line; counts them in line and returns where the first other line begins,
// or the first within 4 bytes of end.
const char *convert_plain_numbers(const char *p, const char *end, roman::letter_case letters, output_buffer &out,
                                  unsigned long long &line);

#endif

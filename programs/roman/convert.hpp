// The conversions of the roman command, apart from its options, so that
// tests can drive its line reader through the byte_source seam.
#ifndef ROMTOL_PROGRAMS_CONVERT_HPP
#define ROMTOL_PROGRAMS_CONVERT_HPP

#include "common/io.hpp"

#include <romtol/roman.hpp>

#include <string_view>

// Both ways, the values that roman converts: the numeral of 1000000 is a
// thousand M, and a larger one would soon be too long to be of use.
inline constexpr long long max_value = 1'000'000;

struct settings {
    roman::letter_case letters = roman::letter_case::upper;
    roman::form reading = roman::form::strict;
};

// Converts one value and appends the result and a line feed to out; returns
// false, having said why on standard error, when it cannot.
bool convert(std::string_view value, const settings &how, output_buffer &out);

// Converts each line of in, with convert(). Returns false when some line
// could not be converted; a read error stops it and sets read_error.
bool convert_lines(byte_source in, const settings &how, output_buffer &out, int &read_error);

#endif

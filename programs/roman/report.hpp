// What roman writes for a converted value: its result on standard output,
// or why there is none on standard error and the value itself in its place.
#ifndef ROMTOL_PROGRAMS_ROMAN_REPORT_HPP
#define ROMTOL_PROGRAMS_ROMAN_REPORT_HPP

#include "conversion.hpp"
#include "convert.hpp"

#include "common/io.hpp"

#include <romtol/roman.hpp>

#include <charconv>
#include <cstddef>
#include <string_view>

// The longest numeral of a value up to max_value: a thousand M is not; nor
// is the vinculum's longest, of 33 bytes.
inline constexpr std::size_t max_numeral = roman::max_length_to_3999 + max_value / 1000;

// Appends what write(first, last) writes in [first, last), at most most
// bytes, and the terminator: in place, in out's storage.
template <class Write>
[[gnu::always_inline]] inline void put_in_place(output_buffer &out, std::size_t most, char terminator, Write write)
{
    char *const first = room_for(out, most + 1);
    char *const end = write(first, first + most);
    *end = terminator;
    out.size += static_cast<std::size_t>(end + 1 - first);
}

// The results of a value, 1 to how.max (0 with --zero), and the terminator.
// In line: in the loop over the lines, a call would cost as much as the
// work.
[[gnu::always_inline]] inline void put_numeral(long long number, const settings &how, output_buffer &out)
{
    const roman::spelling spelling{how.letters, how.letters_from, how.concise, how.large, how.zero};
    put_in_place(out, max_numeral, how.terminator,
                 [&](char *first, char *last) { return roman::to_chars(first, last, number, spelling).ptr; });
}

[[gnu::always_inline]] inline void put_decimal(long long number, const settings &how, output_buffer &out)
{
    put_in_place(out, max_decimal, how.terminator,
                 [&](char *first, char *last) {
                     return std::to_chars(first, last, static_cast<unsigned long>(number)).ptr;
                 });
}

// "roman: line N: 'VALUE': reason" on standard error, for a value that did
// not convert (c.why is not fault::none): without the line for a
// command-line value (line 0), without the value for an empty or too long
// line. First writes out what out holds, so that a terminal shows both in
// order.
void say_why(output_buffer &out, unsigned long long line, std::string_view value, conversion c,
             long long max = max_value);

// A value that did not convert: said (but under invalid_mode::ignore), and
// item itself in its place with the terminator (but under abort). Returns
// false.
bool put_invalid(std::string_view item, unsigned long long line, std::string_view value, conversion c,
                 const settings &how, output_buffer &out);

#endif

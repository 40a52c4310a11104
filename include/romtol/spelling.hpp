// How to_chars() spells a numeral: its case, its script (ASCII letters or
// Unicode's Number Forms), how concise it is (the spreadsheets' forms 0 to
// 4), how it writes the thousands past the classic letters (M runs, the
// vinculum or the apostrophus) and whether 0 has one (N). <romtol/roman.hpp>
// includes it.
#ifndef ROMTOL_SPELLING_HPP
#define ROMTOL_SPELLING_HPP

namespace roman {

// The case in which to_chars() writes a numeral.
enum class letter_case { upper, lower };

// The characters of a numeral: the ASCII letters, or Unicode's Number Forms
// (Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ, and ↁ ↂ ↇ ↈ past M), in UTF-8.
enum class script { ascii, unicode };

// How to_chars() writes a value of 4000 or more. m_runs: value / 1000
// letters M, as many as it takes (4000 is MMMM). vinculum: the classic
// numeral of value / 1000 with a bar over each letter, U+0305 COMBINING
// OVERLINE after it in UTF-8, then the classic numeral of the rest (4008 is
// I\u0305V\u0305VIII), for values up to 3,999,999; vinculum_ascii: the same with
// one underscore after the barred letters (4008 is IV_VIII). apostrophus:
// the Romans' |)) for 5000, ((|)) for 10,000, |))) for 50,000 and (((|)))
// for 100,000, the ASCII form of Unicode's U+2181 to U+2188, with the
// classic letters below them (99,007 is ((|))(((|)))M((|))VII), for values
// up to 399,999. Below 4000 every one writes the classic numeral (1000 is
// M). The marks are written with ASCII letters and the classic form only.
enum class large_numbers { m_runs, vinculum, vinculum_ascii, apostrophus };

// A spelling for to_chars(): concise is 0 for the classic numeral, 1 to 4
// for the spreadsheets' ever more concise forms (499: CDXCIX, LDVLIV, XDIX,
// VDIV, ID); zero writes 0 as N (n in small letters), the medieval nulla.
struct spelling {
    letter_case letters = letter_case::upper;
    script letters_from = script::ascii;
    unsigned concise = 0;
    large_numbers large = large_numbers::m_runs;
    bool zero = false;
};

} // namespace roman

#endif

// How to_chars() spells a numeral: its case, its script (ASCII letters or
// Unicode's Number Forms) and how concise it is (the spreadsheets' forms 0
// to 4). <romtol/roman.hpp> includes it.
#ifndef ROMTOL_SPELLING_HPP
#define ROMTOL_SPELLING_HPP

namespace roman {

// The case in which to_chars() writes a numeral.
enum class letter_case { upper, lower };

// The characters of a numeral: the ASCII letters, or Unicode's Number Forms
// (Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ, and ↁ ↂ ↇ ↈ past M), in UTF-8.
enum class script { ascii, unicode };

// A spelling for to_chars(): concise is 0 for the classic numeral, 1 to 4
// for the spreadsheets' ever more concise forms (499: CDXCIX, LDVLIV, XDIX,
// VDIV, ID).
struct spelling {
    letter_case letters = letter_case::upper;
    script letters_from = script::ascii;
    unsigned concise = 0;
};

} // namespace roman

#endif

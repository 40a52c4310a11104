// --sort and --key: lines in natural order (<romtol/natural.hpp>), from
// files or standard input.
#ifndef ROMTOL_PROGRAMS_ROMAN_SORT_HPP
#define ROMTOL_PROGRAMS_ROMAN_SORT_HPP

#include "common/io.hpp"

#include <string_view>

struct sort_settings {
    bool keys = false;        // --key: each line's key, a tab and the line, in input order
    bool reverse = false;     // -r
    bool unique = false;      // --unique: the first of identical lines only
    bool ignore_case = false; // -f: of ASCII letters
    char terminator = '\n';   // '\0' with -z
};

// Sorts the lines of the files named (standard input for none, or "-"),
// or writes their keys, to out. A file that cannot be read is said, and the
// others go on. Returns the exit status: 0, or 1 after a failure.
int sort_lines(const char *const *names, int count, const sort_settings &how, output_buffer &out);

#endif

// The C entry points of the Roman numeral reader, over the numeral core.
#include <romtol.h>

#include <romtol/detail/digits.hpp>

#include "strto_roman.hpp"

// On a cache line of its own: where the linker happened to place it so that
// the scanner's loop crossed a 64-byte boundary, long numerals took 40% longer
// (same instructions, AMD EPYC). The build aligns the loops of this file too
// (CMakeLists.txt), as where the loop starts in the function is the
// compiler's choice.
[[gnu::aligned(64)]] long romtol(const char *nptr, char **endptr)
{
    return roman::detail::strto_roman<long>(nptr, endptr);
}

bool is_roman(int c)
{
    return roman::detail::roman_digit_value(c) != 0;
}

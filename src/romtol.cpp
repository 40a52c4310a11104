// The C entry points of the Roman numeral reader, over the numeral core.
#include <romtol.h>

#include <romtol/detail/digits.hpp>

#include "strto_roman.hpp"

long romtol(const char *nptr, char **endptr)
{
    return roman::detail::strto_roman<long>(nptr, endptr);
}

bool is_roman(int c)
{
    return roman::detail::roman_digit_value(c) != 0;
}

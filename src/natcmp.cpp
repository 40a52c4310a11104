// romtol_natcmp(): the natural order of <romtol/natural.hpp>, with strcmp()'s
// contract, for qsort() and the like.
#include <romtol.h>

#include <romtol/natural.hpp>

#include <cstring>

int romtol_natcmp(const char *a, const char *b)
{
    const std::strong_ordering order = roman::natural_compare(a, b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

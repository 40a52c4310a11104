// The C API from a C++17 program: linking romtol::romtol must leave its
// standard alone.
#include <romtol.h>

static_assert(__cplusplus == 201703L, "romtol::romtol changed the standard of its user");

int main()
{
    return romtol("XIV", nullptr) == 14 && is_roman('m') ? 0 : 1;
}

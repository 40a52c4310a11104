// The C++ API alone, through romtol::roman: header-only, no library linked.
#include <romtol/roman.hpp>

using namespace roman::literals;

int main()
{
    char numeral[roman::max_length_to_3999];
    const auto written = roman::to_chars(numeral, numeral + sizeof numeral, "MCMXCIV"_roman);
    return written.ptr - numeral == 7 ? 0 : 1;
}

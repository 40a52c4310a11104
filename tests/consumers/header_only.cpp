// The C++ API alone, through romtol::roman: header-only, no library linked;
// the public headers that roman.hpp includes are installed beside it.
#include <romtol/numeral_format.hpp>
#include <romtol/roman.hpp>
#include <romtol/spelling.hpp>

using namespace roman::literals;

int main()
{
    char numeral[roman::max_length_to_3999];
    const auto written = roman::to_chars(numeral, numeral + sizeof numeral, "MCMXCIV"_roman);
    const roman::spelling lower{roman::letter_case::lower, roman::script::ascii, 4};
    const auto concise = roman::to_chars(numeral, numeral + sizeof numeral, 1999, lower); // mim
    return written.ptr - numeral == 7 && concise.ptr - numeral == 3 && roman::numeral_format{}.width == 0 ? 0 : 1;
}

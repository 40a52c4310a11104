// A C++ program that uses both headers of the library: reading in both
// forms, writing, and the literal from <romtol/roman.hpp>, and romtol() from
// <romtol.h>.
#include <romtol.h>
#include <romtol/roman.hpp>

#include <cstdio>
#include <string_view>

using namespace roman::literals;

int main()
{
    constexpr std::string_view text = "XIV apples";
    int n = 0;
    const auto [ptr, ec] = roman::from_chars(text.data(), text.data() + text.size(), n);
    int strict = 0;
    const bool refused = roman::from_chars(text.data(), text.data() + 4, strict, roman::form::strict).ec ==
                         std::errc{} && strict == 14;
    char numeral[roman::max_length_to_3999];
    const auto written = roman::to_chars(numeral, numeral + sizeof numeral, "MMXXVI"_roman,
                                         roman::letter_case::lower);
    const long year = romtol("MCMXCIV", nullptr);
    std::printf("%d %ld %.*s\n", n, year, static_cast<int>(written.ptr - numeral), numeral);
    return n == 14 && ptr == text.data() + 3 && ec == std::errc{} && year == 1994 && refused &&
                   std::string_view(numeral, written.ptr) == "mmxxvi"
               ? 0
               : 1;
}

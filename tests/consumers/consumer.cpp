// A C++ program that uses both headers of the library.
#include <roman.hpp>
#include <romtol.h>

#include <cstdio>
#include <string_view>

int main()
{
    constexpr std::string_view text = "XIV apples";
    int n = 0;
    const auto [ptr, ec] = roman::from_chars(text.data(), text.data() + text.size(), n);
    const long year = romtol("MCMXCIV", nullptr);
    std::printf("%d %ld\n", n, year);
    return n == 14 && ptr == text.data() + 3 && ec == std::errc{} && year == 1994 ? 0 : 1;
}

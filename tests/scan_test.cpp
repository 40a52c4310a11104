// The scanner's fast path for padded buffers against its plain loop.
#include "roman-filter/scan_padded.hpp"

#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "test_support.hpp"

namespace {

// Built for SSSE3 too, where the fast path sorts the letters with byte
// shuffles: that build runs only on a processor that has them.
bool processor_runs_this_build()
{
#ifdef ROMTOL_LOOP_FOR_SSSE3
    return __builtin_cpu_supports("ssse3");
#else
    return true;
#endif
}

// The fast path as roman-filter's loop builds it: for SSSE3 only in a
// function marked so.
ROMTOL_LOOP_TARGET [[gnu::noinline]] roman::detail::scan_result<long> scan_padded_as_built(const char *first,
                                                                                           const char *last)
{
    return scan_padded<long>(first, last);
}

// Reads text through both, with bytes after the range that would change the
// value if the fast path read them: M, the greatest digit.
void expect_same(const std::string &text)
{
    std::array<char, 128> buffer;
    buffer.fill('M');
    std::memcpy(buffer.data(), text.data(), text.size());
    const char *first = buffer.data(), *last = first + text.size();
    const auto plain = roman::detail::scan<long>(first, last);
    const auto padded = scan_padded_as_built(first, last);
    ASSERT_EQ(padded.ptr - first, plain.ptr - first) << text;
    ASSERT_EQ(padded.value, plain.value) << text;
    ASSERT_FALSE(padded.out_of_range) << text;
}

// Every string of up to five bytes of digits in both cases and bytes that
// are none (NUL, a blank, a letter, a byte above 127).
TEST(scan_padded, agrees_with_the_plain_loop_on_every_short_string)
{
    if (!processor_runs_this_build())
        GTEST_SKIP() << "no SSSE3";
    constexpr char alphabet[] = {'I', 'V', 'X', 'L', 'C', 'D', 'M', 'i', 'm', '\0', ' ', 'Z', '\x80'};
    for_each_string(std::string_view(alphabet, sizeof alphabet), 0, 5, expect_same);
}

// Runs around and past the 16 bytes it takes at once, where the plain loop
// carries on: the last of them may turn negative.
TEST(scan_padded, agrees_with_the_plain_loop_on_long_runs)
{
    if (!processor_runs_this_build())
        GTEST_SKIP() << "no SSSE3";
    std::mt19937 random(2026);
    const std::string digits = "IVXLCDMivxlcdm";
    for (int round = 0; round < 200000; ++round) {
        std::string text(random() % 60, ' ');
        for (char &c : text)
            c = random() % 16 == 0 ? '.' : digits[random() % digits.size()];
        expect_same(text);
    }
    expect_same(std::string(16, 'I') + "V");  // the 16th is negative
    expect_same(std::string(15, 'M') + "IM");
    expect_same(std::string(16, 'X'));
    expect_same(std::string(40, 'M'));
    expect_same(std::string(31, 'I') + "X");  // the last of the second 16 is negative
    expect_same(std::string(46, 'M'));  // ends where the third 16 do
}

} // namespace

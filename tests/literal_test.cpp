// The numeral literal: canonical numerals become ints at compile time.
#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace roman::literals;

static_assert("MCMXCIV"_roman == 1994);
static_assert("mmxxvi"_roman == 2026);
static_assert("MMMM"_roman == 4000);
static_assert("I"_roman == 1);
static_assert(std::is_same_v<decltype("X"_roman), int>);

TEST(literal, is_an_int_constant)
{
    constexpr int year = "MCMXCIV"_roman;
    EXPECT_EQ(year, 1994);
}

} // namespace

// roman::to_chars and roman::numeral_size: writing numerals.
#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numeral_writer.hpp"
#include "test_support.hpp"

namespace {

// Writes numerals with roman::to_chars and checks their letters, the returned pointer and error,
// and the bytes around them, along with the length that numeral_size predicts. The hand-checked
// rows drive both the table test and the test of exact and too short ranges, while the longer
// sweeps compare against write_numeral. Where a test fills its buffer with '#', a byte that is no
// numeral letter, a surviving '#' proves that the byte was not written. The tests share just
// constant data, so they can run in any order, and the static_asserts fail the build rather than a
// run.
struct write_case {
    long long value;
    // Must be in upper case, because the table test derives the small letters from it by a fixed
    // offset.
    std::string_view numeral;
};

// Checked by hand.
constexpr write_case write_cases[] = {
    {1, "I"},
    {4, "IV"},
    {9, "IX"},
    {14, "XIV"},
    {40, "XL"},
    {90, "XC"},
    {400, "CD"},
    {900, "CM"},
    {1994, "MCMXCIV"},
    {3888, "MMMDCCCLXXXVIII"},
    {3999, "MMMCMXCIX"},
    {4000, "MMMM"},
    {4999, "MMMMCMXCIX"},
    {10000, "MMMMMMMMMM"},
    {INT8_MAX, "CXXVII"},
    {UINT8_MAX, "CCLV"},
    {INT16_MAX, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMDCCLXVII"},
};

class to_chars_table : public testing::TestWithParam<write_case> {};

TEST_P(to_chars_table, writes_the_canonical_numeral_in_either_case)
{
    const write_case &c = GetParam();
    std::string lower(c.numeral);
    for (char &letter : lower)
        letter = static_cast<char>(letter - 'A' + 'a');
    // Both expected spellings come from one row: XIV is tried as it stands and as xiv.
    for (const auto &[letter_case, expected] :
         {std::pair{roman::letter_case::upper, std::string(c.numeral)},
          std::pair{roman::letter_case::lower, lower}}) {
        // The longest row, 32767, takes 32 M and the 8 letters of DCCLXVII, 40 in all. A row must
        // stay below 64 letters, or no filler byte is left to look at after the numeral.
        std::array<char, 64> text;
        text.fill('#');
        const auto r = roman::to_chars(text.data(), text.data() + text.size(), c.value, letter_case);
        EXPECT_EQ(r.ec, std::errc{});
        EXPECT_EQ(std::string_view(text.data(), r.ptr), expected);
        EXPECT_EQ(text[static_cast<std::size_t>(r.ptr - text.data())], '#') << "nothing written after";
        EXPECT_EQ(roman::numeral_size(c.value), expected.size());
    }
}

INSTANTIATE_TEST_SUITE_P(cases, to_chars_table, testing::ValuesIn(write_cases),
                         [](const testing::TestParamInfo<write_case> &info) {
                             // The value becomes the test's name, so each row needs a different
                             // value, and a negative one would put a minus sign into the name,
                             // which GoogleTest does not accept.
                             return std::to_string(info.param.value);
                         });

TEST(to_chars, the_default_case_is_upper)
{
    char text[8];
    const auto r = roman::to_chars(text, text + sizeof text, 14);
    EXPECT_EQ(std::string_view(text, r.ptr), "XIV");
}

TEST(to_chars, the_largest_value_of_each_narrow_type)
{
    char text[64];
    // The argument keeps its narrow type here, whereas the table passes every value as long long.
    auto r = roman::to_chars(text, text + sizeof text, std::numeric_limits<std::int8_t>::max());
    EXPECT_EQ(std::string_view(text, r.ptr), "CXXVII");
    r = roman::to_chars(text, text + sizeof text, std::numeric_limits<std::uint8_t>::max());
    EXPECT_EQ(std::string_view(text, r.ptr), "CCLV");
    r = roman::to_chars(text, text + sizeof text, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(std::string_view(text, r.ptr), std::string(32, 'M') + "DCCLXVII");
}

TEST(to_chars, no_numeral_below_one)
{
    // The list needs one common type, hence the cast of INT_MIN. LLONG_MIN is the hard case, since
    // negating it would overflow.
    for (const long long value : {0LL, -1LL, static_cast<long long>(INT_MIN), LLONG_MIN}) {
        std::array<char, 8> text;
        text.fill('#');
        const auto r = roman::to_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(r.ec, std::errc::invalid_argument) << value;
        EXPECT_EQ(r.ptr, text.data()) << value;
        EXPECT_EQ(std::string_view(text.data(), text.size()), "########") << "nothing written";
        EXPECT_EQ(roman::numeral_size(value), 0u);
    }
    char text[4];
    // The same value as an int, as the loop passes long long throughout.
    EXPECT_EQ(roman::to_chars(text, text + sizeof text, INT_MIN).ec, std::errc::invalid_argument);
}

TEST(to_chars, a_range_of_exactly_the_size_and_one_a_byte_short)
{
    for (const write_case &c : write_cases) {
        // One byte more than the range handed over: for XIV the buffer has 4 bytes, the range 3,
        // and the fourth must still be '#' afterwards.
        std::string text(c.numeral.size() + 1, '#');
        char *first = text.data();
        auto r = roman::to_chars(first, first + c.numeral.size(), c.value);
        EXPECT_EQ(r.ec, std::errc{}) << c.numeral;
        EXPECT_EQ(r.ptr, first + c.numeral.size()) << c.numeral;
        EXPECT_EQ(text, std::string(c.numeral) + "#");

        text.assign(c.numeral.size(), '#');
        first = text.data();
        r = roman::to_chars(first, first + c.numeral.size() - 1, c.value);
        EXPECT_EQ(r.ec, std::errc::value_too_large) << c.numeral;
        EXPECT_EQ(r.ptr, first + c.numeral.size() - 1) << "ptr is last";
        EXPECT_EQ(text, std::string(c.numeral.size(), '#')) << "nothing written";
    }
}

// A caller can refuse a value whose numeral is absurdly long before writing.
TEST(numeral_size, of_the_largest_values)
{
    // One M for each whole thousand, plus the letters of the remainder: 807 is DCCCVII, 7 letters.
    // Such a numeral could never be stored, so only its size is checked.
    static_assert(roman::numeral_size(LLONG_MAX) == LLONG_MAX / 1000 + 7); // ...DCCCVII
    static_assert(roman::numeral_size(ULLONG_MAX) == ULLONG_MAX / 1000 + 4); // ...DCXV
    static_assert(roman::max_length_to_3999 == 15);
    std::size_t longest = 0;
    for (int v = 1; v <= 3999; ++v)
        longest = std::max<std::size_t>(longest, roman::numeral_size(v));
    // Equality shows that the constant is large enough and no larger than needed: 3888,
    // MMMDCCCLXXXVIII, takes all 15 letters.
    EXPECT_EQ(longest, roman::max_length_to_3999);
}

// numeral_length, the former name, still compiles and counts the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
static_assert(roman::numeral_length(3888) == 15 && roman::numeral_length(4000) == 4 &&
              roman::numeral_length(LLONG_MAX) == roman::numeral_size(LLONG_MAX) && roman::numeral_length(0) == 0);
#pragma GCC diagnostic pop

// Against a writer of the tests' own, which builds numerals from the
// subtractive pairs (CM, CD, XC, ...) instead of decade tables.
TEST(to_chars, agrees_with_an_independent_writer_up_to_3999)
{
    for (int n = 1; n <= 3999; ++n) {
        for (const bool upper : {true, false}) {
            // Without a spare byte, so 3888 fills the buffer to its end.
            char text[roman::max_length_to_3999];
            const auto r = roman::to_chars(text, text + sizeof text, n,
                                           upper ? roman::letter_case::upper : roman::letter_case::lower);
            ASSERT_EQ(r.ec, std::errc{}) << n;
            ASSERT_EQ(std::string_view(text, r.ptr), write_numeral(n, upper)) << n;
            ASSERT_EQ(roman::numeral_size(n), static_cast<std::size_t>(r.ptr - text)) << n;
        }
    }
}

// The move of 16 bytes for buffers with room after the numeral writes what
// to_chars() writes, and leaves the bytes before it alone.
TEST(to_chars, the_padded_copy_agrees_with_to_chars_up_to_3999)
{
    for (std::uint32_t n = 1; n <= 3999; ++n) {
        for (const bool upper : {true, false}) {
            std::array<char, 1 + 16> text{};
            text[0] = '<';
            // The last argument is the distance from a capital to its small letter, 0 to keep
            // capitals. The bytes from end on are not compared, as the copy may write there.
            char *const end = roman::detail::copy_plain_tail_padded(
                text.data() + 1, roman::detail::plain_tail_below_4000(n), upper ? 0 : 'a' - 'A');
            ASSERT_EQ(text[0], '<') << n;
            ASSERT_EQ(std::string_view(text.data() + 1, end), write_numeral(static_cast<int>(n), upper)) << n;
        }
    }
}

// Past 3999, a run of M and the numeral of the rest, in a range of exactly
// the numeral's size with guard bytes on both sides: every value to 40,000,
// where the run grows from a few letters to tens of them, and values spread
// up to 2,000,000, both cases.
TEST(to_chars, agrees_with_an_independent_writer_past_3999)
{
    std::vector<long> values;
    for (long v = 4000; v <= 40'000; ++v)
        values.push_back(v);
    // 997 is 3 less than 1000, so the last three digits fall by 3 at each step (001, 998, 995) and
    // pass through all 1000 remainders before repeating.
    for (long v = 40'001; v <= 2'000'000; v += 997)
        values.push_back(v);
    // Around a million: the longest remainder value, 999, on either side of a bare run of 1000 M.
    for (const long v : {999'999L, 1'000'000L, 1'000'999L})
        values.push_back(v);
    for (const long v : values) {
        for (const bool upper : {true, false}) {
            // 4999 gives 4 M and the numeral of 999. For 4000 the remainder is 0, and
            // write_numeral has to add nothing.
            const std::string expected = std::string(static_cast<std::size_t>(v / 1000), upper ? 'M' : 'm') +
                                         write_numeral(static_cast<int>(v % 1000), upper);
            std::string text(expected.size() + 2, '#');
            char *first = text.data() + 1;
            const auto r = roman::to_chars(first, first + expected.size(), v,
                                           upper ? roman::letter_case::upper : roman::letter_case::lower);
            ASSERT_EQ(r.ec, std::errc{}) << v;
            ASSERT_EQ(r.ptr, first + expected.size()) << v;
            // Comparing the whole buffer checks the numeral and both guard bytes at once.
            ASSERT_EQ(text, "#" + expected + "#") << v;
        }
    }
}

// Every integer type, at compile time too.
static_assert([] {
    // Initialized so that the lambda can be evaluated as a constant; a write outside the array
    // would then fail to compile.
    char text[16] = {};
    const auto r = roman::to_chars(text, text + sizeof text, static_cast<unsigned char>(194),
                                   roman::letter_case::lower);
    return r.ec == std::errc{} && std::string_view(text, r.ptr) == "cxciv";
}());

template <class T>
class to_chars_typed : public testing::Test {};

TYPED_TEST_SUITE(to_chars_typed, integer_types);

TYPED_TEST(to_chars_typed, writes_117)
{
    char text[8];
    // 117 fits even signed char, whose largest value is 127; the braces would reject a constant
    // that a type cannot hold. For char, the argument is taken as a number, not as a letter.
    const auto r = roman::to_chars(text, text + sizeof text, TypeParam{117});
    EXPECT_EQ(r.ec, std::errc{});
    EXPECT_EQ(std::string_view(text, r.ptr), "CXVII");
}

} // namespace

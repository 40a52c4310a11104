// The numerals past the classic range and zero: the vinculum (a bar over
// the thousands, U+0305 or an underscore), the apostrophus and N, written by
// to_chars() and read by from_chars() with reading options.
#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "numeral_writer.hpp"
#include "test_support.hpp"

namespace {

using roman::large_numbers;

constexpr roman::spelling marked(large_numbers large, roman::letter_case letters = roman::letter_case::upper)
{
    return {letters, roman::script::ascii, 0, large, false};
}

std::string spelled(long long value, const roman::spelling &s)
{
    std::string text(static_cast<std::size_t>(roman::numeral_size(value, s)), '#');
    const auto r = roman::to_chars(text.data(), text.data() + text.size(), value, s);
    EXPECT_EQ(r.ec, std::errc{}) << value;
    EXPECT_EQ(r.ptr, text.data() + text.size()) << "numeral_size is what to_chars writes: " << value;
    return text;
}

// The oracles, by the schoolbook rule: the vinculum bars the tests' own
// numeral of the thousands; the apostrophus takes the greatest letter or
// pair that fits, again and again.
std::string vinculum_oracle(long value, bool underscore)
{
    if (value < 4000)
        return write_numeral(static_cast<int>(value), true);
    std::string text;
    for (const char letter : write_numeral(static_cast<int>(value / 1000), true)) {
        text += letter;
        if (!underscore)
            text += "\u0305";
    }
    if (underscore)
        text += '_';
    return text + write_numeral(static_cast<int>(value % 1000), true);
}

std::string apostrophus_oracle(long value)
{
    static constexpr struct {
        long value;
        std::string_view letters;
    } pairs[] = {{100000, "(((|)))"}, {90000, "((|))(((|)))"}, {50000, "|)))"}, {40000, "((|))|)))"},
                 {10000, "((|))"},    {9000, "M((|))"},        {5000, "|))"},   {4000, "M|))"}};
    std::string text;
    for (const auto &pair : pairs)
        for (; value >= pair.value; value -= pair.value)
            text += pair.letters;
    return text + write_numeral(static_cast<int>(value), true);
}

// It all runs at compile time.
static_assert([] {
    char text[16] = {};
    const auto w = roman::to_chars(text, text + sizeof text, 4008, marked(large_numbers::vinculum_ascii));
    return std::string_view(text, w.ptr) == "IV_VIII" && roman::numeral_size(4008, marked(large_numbers::vinculum)) == 10;
}());

struct write_case {
    long value;
    large_numbers large;
    std::string_view text; // empty: no numeral
};

class large_writing : public testing::TestWithParam<write_case> {};

// The examples and the boundaries of each range, checked by hand.
TEST_P(large_writing, writes_the_marks)
{
    const write_case &c = GetParam();
    char text[64];
    const auto r = roman::to_chars(text, text + sizeof text, c.value, marked(c.large));
    if (c.text.empty()) {
        EXPECT_EQ(r.ec, std::errc::invalid_argument);
        EXPECT_EQ(r.ptr, text);
        EXPECT_EQ(roman::numeral_size(c.value, marked(c.large)), 0u);
        return;
    }
    ASSERT_EQ(r.ec, std::errc{});
    EXPECT_EQ(std::string_view(text, r.ptr), c.text);
    EXPECT_EQ(roman::numeral_size(c.value, marked(c.large)), c.text.size());
}

constexpr auto vinculum = large_numbers::vinculum, underscore = large_numbers::vinculum_ascii,
               apostrophus = large_numbers::apostrophus;

INSTANTIATE_TEST_SUITE_P(cases, large_writing, testing::Values(
    write_case{1, vinculum, "I"},
    write_case{1000, vinculum, "M"},
    write_case{3999, vinculum, "MMMCMXCIX"},
    write_case{4000, vinculum, "I̅V̅"},
    write_case{4008, vinculum, "I̅V̅VIII"},
    write_case{4999, vinculum, "I̅V̅CMXCIX"},
    write_case{5000, vinculum, "V̅"},
    write_case{9999, vinculum, "I̅X̅CMXCIX"},
    write_case{10000, vinculum, "X̅"},
    write_case{399999, vinculum, "C̅C̅C̅X̅C̅I̅X̅CMXCIX"},
    write_case{1000000, vinculum, "M̅"},
    write_case{1001000, vinculum, "M̅I̅"},
    write_case{3999999, vinculum, "M̅M̅M̅C̅M̅X̅C̅I̅X̅CMXCIX"},
    write_case{4000000, vinculum, ""},
    write_case{0, vinculum, ""},
    write_case{3999, underscore, "MMMCMXCIX"},
    write_case{4000, underscore, "IV_"},
    write_case{4008, underscore, "IV_VIII"},
    write_case{60023, underscore, "LX_XXIII"},
    write_case{3999999, underscore, "MMMCMXCIX_CMXCIX"},
    write_case{4000000, underscore, ""},
    write_case{-1, underscore, ""},
    write_case{3999, apostrophus, "MMMCMXCIX"},
    write_case{4000, apostrophus, "M|))"},
    write_case{4999, apostrophus, "M|))CMXCIX"},
    write_case{5000, apostrophus, "|))"},
    write_case{9999, apostrophus, "M((|))CMXCIX"},
    write_case{10000, apostrophus, "((|))"},
    write_case{50000, apostrophus, "|)))"},
    write_case{100000, apostrophus, "(((|)))"},
    write_case{99007, apostrophus, "((|))(((|)))M((|))VII"},
    write_case{399999, apostrophus, "(((|)))(((|)))(((|)))((|))(((|)))M((|))CMXCIX"},
    write_case{400000, apostrophus, ""}),
    [](const testing::TestParamInfo<write_case> &info) { return "row" + std::to_string(info.index); });

TEST(large_writing, every_value_as_the_oracles_write_it)
{
    for (long value = 1; value <= 3'999'999; ++value) {
        ASSERT_EQ(spelled(value, marked(vinculum)), vinculum_oracle(value, false));
        ASSERT_EQ(spelled(value, marked(underscore)), vinculum_oracle(value, true));
        if (value <= 399'999) {
            ASSERT_EQ(spelled(value, marked(apostrophus)), apostrophus_oracle(value));
        }
    }
}

TEST(large_writing, small_letters_keep_the_marks)
{
    EXPECT_EQ(spelled(4008, marked(vinculum, roman::letter_case::lower)), "i̅v̅viii");
    EXPECT_EQ(spelled(60023, marked(underscore, roman::letter_case::lower)), "lx_xxiii");
    EXPECT_EQ(spelled(99007, marked(apostrophus, roman::letter_case::lower)), "((|))(((|)))m((|))vii");
}

// The marks are ASCII and classic; every other spelling keeps its range.
TEST(large_writing, other_spellings_have_none)
{
    for (const large_numbers large : {vinculum, underscore, apostrophus}) {
        for (const roman::spelling s : {roman::spelling{roman::letter_case::upper, roman::script::unicode, 0, large},
                                        roman::spelling{roman::letter_case::upper, roman::script::ascii, 1, large}}) {
            char text[32];
            EXPECT_EQ(roman::to_chars(text, text + sizeof text, 4000, s).ec, std::errc::invalid_argument);
            EXPECT_EQ(roman::numeral_size(4000, s), 0u);
        }
    }
    EXPECT_EQ(spelled(4000000, {}), std::string(4000, 'M'));
}

TEST(zero, is_n_only_when_asked_for)
{
    char text[8] = {};
    for (const large_numbers large : {large_numbers::m_runs, vinculum, underscore, apostrophus}) {
        roman::spelling s = marked(large);
        EXPECT_EQ(roman::to_chars(text, text + sizeof text, 0, s).ec, std::errc::invalid_argument);
        EXPECT_EQ(roman::numeral_size(0, s), 0u);
        s.zero = true;
        EXPECT_EQ(spelled(0, s), "N");
        EXPECT_EQ(spelled(14, s), "XIV");
        EXPECT_EQ(roman::to_chars(text, text + sizeof text, -1, s).ec, std::errc::invalid_argument);
        EXPECT_EQ(roman::numeral_size(-1, s), 0u);
        s.letters = roman::letter_case::lower;
        EXPECT_EQ(spelled(0u, s), "n");
    }
    const roman::spelling unicode_zero{roman::letter_case::upper, roman::script::unicode, 0, large_numbers::m_runs, true};
    EXPECT_EQ(spelled(0, unicode_zero), "N");
    EXPECT_EQ(roman::to_chars(text, text, 0, unicode_zero).ec, std::errc::value_too_large);
}

TEST(large_writing, a_short_buffer_takes_nothing)
{
    char text[10];
    std::fill(text, text + sizeof text, '#');
    const auto r = roman::to_chars(text, text + 9, 4008, marked(vinculum)); // needs 10
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, text + 9);
    EXPECT_EQ(std::string_view(text, 10), "##########");
}

} // namespace

// The numerals past the classic range and zero: the vinculum (a bar over
// the thousands, U+0305 or an underscore), the apostrophus and N, written by
// to_chars() and read by from_chars() with reading options.
#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <iterator>
#include <string_view>
#include <utility>

#include "numeral_writer.hpp"
#include "test_support.hpp"

namespace {

using roman::large_numbers;

constexpr roman::spelling marked(large_numbers large, roman::letter_case letters = roman::letter_case::upper)
{
    return {letters, roman::script::ascii, 0, large, false};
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

// Every value in both cases into a larger buffer: in small letters, the
// oracle's numeral with its letters lowered and the marks as they are; no
// byte written past the numeral; and into a buffer one byte short of it,
// nothing at all.
TEST(large_writing, every_value_in_either_case_and_nothing_past_it)
{
    for (const large_numbers large : {vinculum, underscore, apostrophus}) {
        const long last = large == apostrophus ? 399'999 : 3'999'999;
        for (long value = 1; value <= last; ++value) {
            const std::string upper =
                large == apostrophus ? apostrophus_oracle(value) : vinculum_oracle(value, large == underscore);
            std::string lower = upper;
            for (char &c : lower)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            for (const auto &[letters, expected] : {std::pair{roman::letter_case::upper, &upper},
                                                    std::pair{roman::letter_case::lower, &std::as_const(lower)}}) {
                char text[64];
                std::fill(std::begin(text), std::end(text), '#');
                const auto r = roman::to_chars(text, text + sizeof text, value, marked(large, letters));
                ASSERT_EQ(r.ec, std::errc{}) << value;
                ASSERT_EQ(std::string_view(text, r.ptr), *expected) << value;
                ASSERT_TRUE(std::all_of(r.ptr, std::end(text), [](char c) { return c == '#'; })) << value;
                // One byte short: nothing written.
                std::fill(std::begin(text), std::end(text), '#');
                char *const short_end = text + expected->size() - 1;
                const auto refused = roman::to_chars(text, short_end, value, marked(large, letters));
                ASSERT_EQ(refused.ec, std::errc::value_too_large) << value;
                ASSERT_EQ(refused.ptr, short_end) << value;
                ASSERT_TRUE(std::all_of(std::begin(text), std::end(text), [](char c) { return c == '#'; })) << value;
            }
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

// Reading.

constexpr roman::reading marks_read(roman::form f, roman::script letters = roman::script::ascii)
{
    return {f, letters, true, true, true};
}

constexpr auto strict = roman::form::strict, lenient = roman::form::lenient;

// The whole of text read as how says: the value, or -1 and where it failed
// (as a negative offset, -1 - offset), or -2 - size where it stopped short.
struct outcome {
    long value;
    std::ptrdiff_t at; // the end of the numeral, or the bad byte
    std::errc ec;
};

outcome read(std::string_view text, const roman::reading &how)
{
    long value = -1;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, how);
    return {value, r.ptr - text.data(), r.ec};
}

static_assert([] {
    constexpr std::string_view text = "I̅V̅VIII";
    long value = 0;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, marks_read(strict));
    return r.ec == std::errc{} && value == 4008;
}());

// Every value of each range through to_chars() and back through the strict
// reading and the lenient one, and through a reading with every mark and
// Unicode too.
TEST(large_reading, every_value_round_trips)
{
    const roman::reading readings[] = {marks_read(strict), marks_read(lenient), marks_read(strict, roman::script::unicode)};
    for (long value = 1; value <= 3'999'999; ++value) {
        for (const large_numbers large : {vinculum, underscore, apostrophus}) {
            if (large == apostrophus && value > 399'999)
                continue;
            const roman::letter_case letters = value % 2 == 0 ? roman::letter_case::upper : roman::letter_case::lower;
            char text[64] = {};
            const auto w = roman::to_chars(text, text + sizeof text, value, marked(large, letters));
            const std::string_view numeral(text, static_cast<std::size_t>(w.ptr - text));
            for (const roman::reading &how : readings) {
                const outcome o = read(numeral, how);
                ASSERT_EQ(o.ec, std::errc{}) << numeral;
                ASSERT_EQ(o.value, value) << numeral;
                ASSERT_EQ(o.at, static_cast<std::ptrdiff_t>(numeral.size())) << numeral;
            }
        }
    }
}

// Unicode's numerals read as before with the marks beside them.
TEST(large_reading, unicode_numerals_still_read_strictly)
{
    for (long value = 1; value <= 500'000; ++value) {
        char text[128] = {};
        const auto w = roman::to_chars(text, text + sizeof text, value, roman::spelling{roman::letter_case::upper, roman::script::unicode});
        const outcome o = read(std::string_view(text, static_cast<std::size_t>(w.ptr - text)), marks_read(strict, roman::script::unicode));
        ASSERT_EQ(o.ec, std::errc{}) << value;
        ASSERT_EQ(o.value, value);
    }
}

struct read_case {
    std::string_view text;
    roman::form f;
    long value;         // -1: refused
    std::ptrdiff_t at;  // the end of the numeral, or the first bad byte
};

class marks_reading : public testing::TestWithParam<read_case> {};

TEST_P(marks_reading, reads_or_refuses_at_the_first_bad_byte)
{
    const read_case &c = GetParam();
    const outcome o = read(c.text, marks_read(c.f));
    if (c.value < 0) {
        EXPECT_EQ(o.ec, std::errc::invalid_argument);
        EXPECT_EQ(o.value, -1) << "the value is left alone";
    } else {
        EXPECT_EQ(o.ec, std::errc{});
        EXPECT_EQ(o.value, c.value);
    }
    EXPECT_EQ(o.at, c.at);
}

// Text after the numeral, none of it a digit or a mark, changes nothing: the marks
// are read from eight bytes at once where the range has so many.
TEST_P(marks_reading, reads_the_same_with_text_after)
{
    const read_case &c = GetParam();
    const std::string text = std::string(c.text) + "  . ( | ";
    const outcome o = read(text, marks_read(c.f));
    EXPECT_EQ(o.ec, c.value < 0 ? std::errc::invalid_argument : std::errc{});
    EXPECT_EQ(o.value, c.value);
    EXPECT_EQ(o.at, c.at);
}

// The boundaries of each range, and the forms that are malformed or not
// what to_chars() writes, checked by hand.
INSTANTIATE_TEST_SUITE_P(cases, marks_reading, testing::Values(
    read_case{"MMMCMXCIX", strict, 3999, 9},
    read_case{"I̅V̅", strict, 4000, 6},
    read_case{"IV_", strict, 4000, 3},
    read_case{"M|))", strict, 4000, 4},
    read_case{"MMMM", strict, 4000, 4}, // the classic M runs
    read_case{"I̅V̅CMXCIX", strict, 4999, 12},
    read_case{"V̅", strict, 5000, 3},
    read_case{"|))", strict, 5000, 3},
    read_case{"I̅X̅CMXCIX", strict, 9999, 12},
    read_case{"M((|))CMXCIX", strict, 9999, 12},
    read_case{"X̅", strict, 10000, 3},
    read_case{"((|))", strict, 10000, 5},
    read_case{"(((|)))(((|)))(((|)))((|))(((|)))M((|))CMXCIX", strict, 399999, 45},
    read_case{"(((|)))(((|)))(((|)))(((|)))", strict, -1, 21}, // 400,000: past the apostrophus
    read_case{"(((|)))(((|)))(((|)))(((|)))", lenient, 400000, 28},
    read_case{"M̅M̅M̅C̅M̅X̅C̅I̅X̅CMXCIX", strict, 3999999, 33},
    read_case{"MMMCMXCIX_CMXCIX", strict, 3999999, 16},
    read_case{"M̅M̅M̅M̅", strict, -1, 9}, // 4,000,000: past the vinculum
    read_case{"M̅M̅M̅M̅", lenient, 4000000, 12},
    read_case{"IV_VIII", strict, 4008, 7},
    read_case{"LX_XXIII", strict, 60023, 8},
    read_case{"L_X_XXIII", lenient, 60023, 9},
    read_case{"L_X_XXIII", strict, -1, 3}, // L_X is 50,010: the second underscore is bad
    read_case{"X_VV", strict, -1, 3},
    read_case{"X_VV", lenient, 10010, 4},
    read_case{"((|))(((|)))M((|))VII", strict, 99007, 21},
    read_case{"((|)", lenient, -1, 4},  // unclosed, at the end
    read_case{"((|)X", strict, -1, 4},  // unclosed, before a letter
    read_case{"X(|", lenient, -1, 3},
    read_case{"|)", lenient, 500, 2},   // the halves, leniently
    read_case{"(|)", lenient, 1000, 3},
    read_case{"|)", strict, -1, 0},
    read_case{"M(|)", strict, -1, 1},
    read_case{"IV̅", lenient, -1, 1},    // a bar over part of a group
    read_case{"XI̅", strict, -1, 1},
    read_case{"\u0305X", lenient, -1, 0}, // a bar over nothing
    read_case{"X̅\u0305", lenient, -1, 3},
    read_case{"X\u0305_", lenient, -1, 3}, // two bars
    read_case{"X__", lenient, -1, 2},
    read_case{"I̅", lenient, 1000, 3},  // a bar makes I worth 1000
    read_case{"I̅", strict, -1, 3},     // but M is what to_chars() writes
    read_case{"I̅I̅I̅", strict, -1, 9},
    read_case{"II_", strict, -1, 2},
    read_case{"I̅M", strict, -1, 3},
    read_case{"V̅M", strict, -1, 3},    // V̅I̅
    read_case{"I_V_", lenient, 4000, 4},
    read_case{"I̅V̅X̅", strict, -1, 6},
    read_case{"N", strict, 0, 1},
    read_case{"n", lenient, 0, 1},
    read_case{"NX", lenient, -1, 1},
    read_case{"X(", lenient, 10, 1},    // no mark: the numeral ends
    read_case{"X|a", lenient, 10, 1},
    read_case{"((((|))))", lenient, -1, 0},
    read_case{"((|)))", lenient, 10000, 5}, // a ) more than the ( ends the numeral
    read_case{"|))))", lenient, 50000, 4},
    read_case{"(((|))", lenient, -1, 6},
    read_case{"(((|", lenient, -1, 4},
    read_case{"(((", lenient, -1, 0},
    read_case{"X|", lenient, 10, 1},
    read_case{"(((|)))|)))", strict, 150000, 11},
    read_case{"(((|)))|)))((|))", strict, 160000, 16}),
    [](const testing::TestParamInfo<read_case> &info) { return "row" + std::to_string(info.index); });

// Strict is exactly what to_chars() writes: whatever it reads whole, of
// every string of up to four of these tokens, is the numeral of its value
// in the spelling that its marks name.
TEST(large_reading, strict_takes_only_what_to_chars_writes)
{
    const std::string_view tokens[] = {"I", "V", "X", "L", "C", "D", "M", "I̅", "V̅", "X̅", "L̅", "C̅", "D̅", "M̅",
                                       "_", "|))", "((|))", "|)))", "(((|)))", "|)", "(|)"};
    constexpr std::size_t count = sizeof tokens / sizeof tokens[0];
    std::size_t accepted = 0;
    std::string text;
    for (std::size_t code = 1, length = 0; length <= 4; ++code) {
        text.clear();
        std::size_t n = 0;
        for (std::size_t rest = code; rest > 0; rest /= count + 1, ++n) {
            if (rest % (count + 1) == 0) {
                text.clear();
                break;
            }
            text += tokens[rest % (count + 1) - 1];
        }
        length = n;
        if (text.empty())
            continue;
        const outcome o = read(text, marks_read(strict));
        if (o.ec != std::errc{} || o.at != static_cast<std::ptrdiff_t>(text.size()))
            continue;
        ++accepted;
        const large_numbers large = text.find("\u0305") != std::string::npos ? vinculum
                                    : text.find('_') != std::string::npos  ? underscore
                                    : text.find('|') != std::string::npos  ? apostrophus
                                                                           : large_numbers::m_runs;
        ASSERT_EQ(spelled(o.value, marked(large)), text);
        const outcome l = read(text, marks_read(lenient));
        ASSERT_EQ(l.value, o.value) << text;
    }
    EXPECT_GT(accepted, 1000u);
}

// With the marks, the classic letters read strictly as they always have:
// the same verdict and value for every run of up to six letters.
TEST(large_reading, classic_numerals_read_as_before)
{
    for_each_string("IVXLCDMi", 1, 6, [](const std::string &text) {
        long before = -1;
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), before, strict);
        const outcome o = read(text, marks_read(strict));
        ASSERT_EQ(o.ec, r.ec) << text;
        ASSERT_EQ(o.value, before) << text;
        long lenient_value = -1;
        roman::from_chars(text.data(), text.data() + text.size(), lenient_value);
        ASSERT_EQ(read(text, marks_read(lenient)).value, lenient_value) << text;
    });
}

TEST(large_reading, each_mark_only_where_asked_for)
{
    const roman::reading plain{};
    EXPECT_EQ(read("N", plain).ec, std::errc::invalid_argument);
    EXPECT_EQ(read("N", plain).at, 0);
    EXPECT_EQ(read("X̅", plain).value, 10);
    EXPECT_EQ(read("X̅", plain).at, 1);
    EXPECT_EQ(read("X_", plain).at, 1);
    EXPECT_EQ(read("M|))", plain).value, 1000);
    const roman::reading bars{lenient, roman::script::ascii, true, false, false};
    EXPECT_EQ(read("M|))", bars).at, 1);
    EXPECT_EQ(read("IV_VIII", bars).value, 4008);
    const roman::reading apostrophus_only{lenient, roman::script::ascii, false, true, false};
    EXPECT_EQ(read("X̅", apostrophus_only).value, 10);
    EXPECT_EQ(read("((|))", apostrophus_only).value, 10000);
    // Without marks, a strict refusal is still at its first bad byte.
    EXPECT_EQ(read("MIIII", roman::reading{strict}).at, 4);
}

TEST(large_reading, narrow_types_overflow)
{
    std::int16_t narrow = 7;
    const std::string_view text = "L̅";
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), narrow, marks_read(strict));
    EXPECT_EQ(r.ec, std::errc::result_out_of_range);
    EXPECT_EQ(r.ptr, text.data() + text.size());
    EXPECT_EQ(narrow, 7);
}

} // namespace

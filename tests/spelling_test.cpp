// The spellings beyond the classic numeral: the spreadsheets' concise forms
// and Unicode's Number Forms, written by to_chars() and read by from_chars().
#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "test_support.hpp"

namespace {

roman::spelling concise(unsigned form)
{
    return {roman::letter_case::upper, roman::script::ascii, form};
}

constexpr roman::spelling unicode{roman::letter_case::upper, roman::script::unicode, 0};

// It all runs at compile time.
static_assert([] {
    char text[16] = {};
    const auto w = roman::to_chars(text, text + sizeof text, 4000, unicode);
    long value = 0;
    const auto r = roman::from_chars(text, w.ptr, value, roman::form::strict, roman::script::unicode);
    return w.ptr - text == 6 && r.ptr == w.ptr && value == 4000;
}());

// The spreadsheets' documented examples, checked by hand: forms 0 to 4; in
// Unicode, the same rule with the letters past M above the hundreds.
struct forms_case {
    long long value;
    std::array<std::string_view, 5> forms;
    roman::script letters_from = roman::script::ascii;
};

class concise_forms : public testing::TestWithParam<forms_case> {};

TEST_P(concise_forms, are_the_spreadsheets_spellings)
{
    const forms_case &c = GetParam();
    for (unsigned form = 0; form <= 4; ++form)
        EXPECT_EQ(spelled(c.value, {roman::letter_case::upper, c.letters_from, form}), c.forms[form])
            << "form " << form;
}

INSTANTIATE_TEST_SUITE_P(cases, concise_forms, testing::Values(
    forms_case{499, {"CDXCIX", "LDVLIV", "XDIX", "VDIV", "ID"}},
    forms_case{999, {"CMXCIX", "LMVLIV", "XMIX", "VMIV", "IM"}},
    forms_case{1999, {"MCMXCIX", "MLMVLIV", "MXMIX", "MVMIV", "MIM"}},
    forms_case{45, {"XLV", "VL", "VL", "VL", "VL"}},
    forms_case{3999, {"MMMCMXCIX", "MMMLMVLIV", "MMMXMIX", "MMMVMIV", "MMMIM"}},
    forms_case{14, {"XIV", "XIV", "XIV", "XIV", "XIV"}},
    forms_case{4999, {"MMMMCMXCIX", "MMMMLMVLIV", "MMMMXMIX", "MMMMVMIV", "MMMMIM"}},
    // The 4 of the thousands stays Ⅿↁ: only the hundreds down take a concise
    // form, though ↁ is a letter here.
    forms_case{4999, {"ⅯↁⅭⅯⅩⅭⅠⅩ", "ⅯↁⅬⅯⅤⅬⅠⅤ", "ⅯↁⅩⅯⅠⅩ", "ⅯↁⅤⅯⅠⅤ", "ⅯↁⅠⅯ"}, roman::script::unicode}),
    [](const testing::TestParamInfo<forms_case> &info) {
        return std::to_string(info.param.value) + (info.param.letters_from == roman::script::unicode ? "_unicode" : "");
    });

// Every form of every value reads back leniently as the value, and is no
// longer than the classic one; form 4 is never longer than form 3.
TEST(concise_forms, read_back_and_are_never_longer)
{
    for (long long value = 1; value <= 3999; ++value) {
        std::size_t sizes[5];
        for (unsigned form = 0; form <= 4; ++form) {
            const std::string text = spelled(value, concise(form));
            long long back = 0;
            const auto r = roman::from_chars(text.data(), text.data() + text.size(), back);
            ASSERT_EQ(r.ec, std::errc{}) << text;
            ASSERT_EQ(back, value) << text << " at form " << form;
            sizes[form] = text.size();
            ASSERT_LE(sizes[form], sizes[0]) << value << " at form " << form;
        }
        ASSERT_LE(sizes[4], sizes[3]) << value;
    }
    // Beyond 3999: thousands as M, then the form of the rest.
    EXPECT_EQ(spelled(5999, concise(4)), "MMMMMIM");
    EXPECT_EQ(spelled(1999, {roman::letter_case::lower, roman::script::ascii, 4}), "mim");
}

TEST(concise_forms, above_4_are_invalid)
{
    char text[32];
    const auto r = roman::to_chars(text, text + sizeof text, 14, concise(5));
    EXPECT_EQ(r.ec, std::errc::invalid_argument);
    EXPECT_EQ(r.ptr, text);
    EXPECT_EQ(roman::numeral_size(14, concise(5)), 0u);
}

// Unicode: the examples, checked by hand.
struct unicode_case {
    long long value;
    std::string_view text;
};

class unicode_numerals : public testing::TestWithParam<unicode_case> {};

TEST_P(unicode_numerals, are_written_and_read_back)
{
    const unicode_case &c = GetParam();
    EXPECT_EQ(spelled(c.value, unicode), c.text);
    for (const roman::form f : {roman::form::lenient, roman::form::strict}) {
        long long value = 0;
        const auto r = roman::from_chars(c.text.data(), c.text.data() + c.text.size(), value, f, roman::script::unicode);
        EXPECT_EQ(r.ec, std::errc{});
        EXPECT_EQ(r.ptr, c.text.data() + c.text.size());
        EXPECT_EQ(value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(cases, unicode_numerals, testing::Values(
    unicode_case{1994, "ⅯⅭⅯⅩⅭⅠⅤ"},
    unicode_case{12, "ⅩⅠⅠ"},
    unicode_case{4000, "Ⅿↁ"},
    unicode_case{9000, "Ⅿↂ"},
    unicode_case{90000, "ↂↈ"},
    unicode_case{399999, "ↈↈↈↂↈⅯↂⅭⅯⅩⅭⅠⅩ"},
    unicode_case{400000, "ↈↈↈↈ"},
    unicode_case{50000, "ↇ"}),
    [](const testing::TestParamInfo<unicode_case> &info) { return std::to_string(info.param.value); });

TEST(unicode_numerals, small_letters_where_unicode_has_them)
{
    EXPECT_EQ(spelled(2026, {roman::letter_case::lower, roman::script::unicode, 0}), "ⅿⅿⅹⅹⅴⅰ"); // never ⅵ
    EXPECT_EQ(spelled(4001, {roman::letter_case::lower, roman::script::unicode, 0}), "ⅿↁⅰ");
    EXPECT_EQ(spelled(499, {roman::letter_case::upper, roman::script::unicode, 4}), "ⅠⅮ");
}

// Every value to 399,999 through both readings, in both cases.
TEST(unicode_numerals, round_trip_to_399999)
{
    for (const roman::letter_case letters : {roman::letter_case::upper, roman::letter_case::lower}) {
        for (long value = 1; value <= 399999; ++value) {
            const std::string text = spelled(value, {letters, roman::script::unicode, 0});
            for (const roman::form f : {roman::form::lenient, roman::form::strict}) {
                long back = 0;
                const auto r = roman::from_chars(text.data(), text.data() + text.size(), back, f, roman::script::unicode);
                ASSERT_EQ(r.ec, std::errc{}) << value;
                ASSERT_EQ(back, value) << text;
            }
        }
    }
}

// Each character of U+2160 to U+2188 alone: its value, or none for the
// reversed and late forms.
TEST(unicode_numerals, every_number_forms_character)
{
    constexpr long values[0x29] = {1,   2,   3,   4,   5,   6,   7,    8,    9,     10,    11, 12, 50, 100, 500, 1000,
                                   1,   2,   3,   4,   5,   6,   7,    8,    9,     10,    11, 12, 50, 100, 500, 1000,
                                   1000, 5000, 10000, 0, 0, 0, 0, 50000, 100000};
    for (std::uint32_t code = 0x2160; code <= 0x2188; ++code) {
        const char text[3] = {static_cast<char>(0xE2), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (code & 0x3F))};
        long value = -1;
        const auto r = roman::from_chars(text, text + 3, value, roman::form::lenient, roman::script::unicode);
        const long expected = values[code - 0x2160];
        if (expected == 0) {
            EXPECT_EQ(r.ec, std::errc::invalid_argument) << std::hex << code;
            EXPECT_EQ(r.ptr, text);
        } else {
            EXPECT_EQ(r.ec, std::errc{}) << std::hex << code;
            EXPECT_EQ(value, expected) << std::hex << code;
            EXPECT_EQ(r.ptr, text + 3);
        }
    }
}

struct read_case {
    std::string_view text;
    std::size_t length; // of the range given; npos: all of text
    long value;         // 0: no numeral (invalid_argument)
    std::size_t end;    // where the run ends
};

class unicode_reading : public testing::TestWithParam<read_case> {};

TEST_P(unicode_reading, ends_where_the_digits_do)
{
    const read_case &c = GetParam();
    const std::size_t length = c.length == std::string_view::npos ? c.text.size() : c.length;
    long value = -1;
    const auto r = roman::from_chars(c.text.data(), c.text.data() + length, value, roman::form::lenient,
                                     roman::script::unicode);
    if (c.value == 0) {
        EXPECT_EQ(r.ec, std::errc::invalid_argument);
        EXPECT_EQ(r.ptr, c.text.data());
    } else {
        EXPECT_EQ(r.ec, std::errc{});
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(static_cast<std::size_t>(r.ptr - c.text.data()), c.end);
    }
}

INSTANTIATE_TEST_SUITE_P(cases, unicode_reading, testing::Values(
    read_case{"Ⅻ", 2, 0, 0},                      // cut inside the character
    read_case{"XⅫ", 3, 10, 1},                    // the same, after an ASCII letter
    read_case{"Ⅻ\xff", std::string_view::npos, 12, 3},   // invalid UTF-8 after the run
    read_case{"Ⅹ\xe2\x85", std::string_view::npos, 10, 3}, // a sequence cut short at the end
    read_case{"Ⅹ\xe2\x85\x41Ⅰ", std::string_view::npos, 10, 3}, // a bad continuation byte
    read_case{"Ⅹ\xe2\x86\x83", std::string_view::npos, 10, 3},  // Ↄ, no digit
    read_case{"ⅯⅯⅩⅫ and", std::string_view::npos, 2022, 12},
    read_case{"MCMⅩⅭⅣ", std::string_view::npos, 1994, 12}, // ASCII and Number Forms mixed
    read_case{"ⅰⅴ", std::string_view::npos, 4, 6},
    read_case{"ⅢⅠ", std::string_view::npos, 4, 6}),
    [](const testing::TestParamInfo<read_case> &info) { return "row" + std::to_string(info.index); });

TEST(unicode_reading, strict_takes_single_characters_for_their_letters)
{
    for (const std::string_view text : {"Ⅻ", "ⅯⅯⅩⅫ", "ⅩⅡ", "ⅿⅿⅹⅹⅵ", "ⅯⅭⅯⅩⅭⅣ", "Ⅿↁ", "MCMXCIV"}) {
        long value = 0;
        EXPECT_EQ(roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict,
                                    roman::script::unicode).ec, std::errc{}) << text;
    }
    for (const std::string_view text : {"ⅫⅫ", "ⅡⅡ", "ⅠⅠⅠⅠ", "MMMM", "ↁↁ", "Ⅰↁ", "ⅣⅠ"}) {
        long value = 0;
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict,
                                         roman::script::unicode);
        EXPECT_EQ(r.ec, std::errc::invalid_argument) << text;
        EXPECT_EQ(r.ptr, text.data()) << text;
    }
}

TEST(unicode_reading, the_ascii_script_reads_no_number_forms)
{
    const std::string_view text = "Ⅻ";
    int value = 0;
    EXPECT_EQ(roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::lenient,
                                roman::script::ascii).ec, std::errc::invalid_argument);
}

TEST(unicode_reading, overflow_of_a_narrow_type)
{
    const std::string text = "ↈↈↈↈↈↈↈↈↈↈ"; // 1,000,000
    std::int16_t narrow = 7;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), narrow, roman::form::lenient,
                                     roman::script::unicode);
    EXPECT_EQ(r.ec, std::errc::result_out_of_range);
    EXPECT_EQ(r.ptr, text.data() + text.size());
    EXPECT_EQ(narrow, 7);
}

} // namespace

// roman::from_chars, and the overflow rule it shares with romtol().
#include <romtol/roman.hpp>

#include "strto_roman.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "numeral_writer.hpp"
#include "test_support.hpp"

namespace {

// It runs at compile time.
constexpr std::string_view year = "MCMXCIV and after";
static_assert([] {
    int value = 0;
    const auto r = roman::from_chars(year.data(), year.data() + year.size(), value);
    return value == 1994 && r.ec == std::errc{} && r.ptr == year.data() + 7;
}());

// Adding a digit never lowers the running value, which is what lets the
// scanner detect overflow at the first step that does not fit.
static_assert([] {
    const int values[] = {1, 5, 10, 50, 100, 500, 1000};
    for (int pending : values)
        for (int next : values)
            if (next > pending && next - 2 * pending < 0)
                return false;
    return true;
}());

template <class T>
class from_chars_typed : public testing::Test {};

TYPED_TEST_SUITE(from_chars_typed, integer_types);

TYPED_TEST(from_chars_typed, reads_a_numeral_that_fits)
{
    const std::string_view text = "CXVIIabc"; // 117 fits every type
    TypeParam value = 0;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(r.ec, std::errc{});
    EXPECT_EQ(r.ptr, text.data() + 5);
    EXPECT_EQ(value, TypeParam{117});
}

TYPED_TEST(from_chars_typed, the_largest_value_that_fits_and_one_more)
{
    using limits = std::numeric_limits<TypeParam>;
    if constexpr (limits::max() <= 100000) {
        const auto max = static_cast<int>(limits::max());
        std::string text = std::string(static_cast<std::size_t>(max / 1000), 'M') +
                           write_numeral(max % 1000, true);
        TypeParam value = 0;
        auto r = roman::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(r.ec, std::errc{});
        EXPECT_EQ(value, limits::max());

        text += "I;";
        value = 7;
        r = roman::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(r.ec, std::errc::result_out_of_range);
        EXPECT_EQ(r.ptr, text.data() + text.size() - 1) << "past the whole run of digits";
        EXPECT_EQ(value, TypeParam{7}) << "left alone";
    }
}

// Near the maximum of a narrow type, where the scanner stops trusting its
// unchecked steps: whatever the digits, a narrow reading must agree with a
// 64-bit one, the value when it fits and result_out_of_range when not.
template <class T>
void expect_narrow_agrees_with_wide(const std::string &text)
{
    long long wide = 0;
    ASSERT_EQ(roman::from_chars(text.data(), text.data() + text.size(), wide).ec, std::errc{}) << text;
    T narrow = 7;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), narrow);
    if (wide <= static_cast<long long>(std::numeric_limits<T>::max())) {
        ASSERT_EQ(r.ec, std::errc{}) << text;
        ASSERT_EQ(static_cast<long long>(narrow), wide) << text;
    } else {
        ASSERT_EQ(r.ec, std::errc::result_out_of_range) << text << " is " << wide;
        ASSERT_EQ(narrow, T{7}) << text;
    }
}

TYPED_TEST(from_chars_typed, agrees_with_a_wide_reading_near_the_maximum)
{
    using limits = std::numeric_limits<TypeParam>;
    if constexpr (limits::max() <= 100000) {
        const long long max = limits::max();
        // Every total in [max - 1000, max], each with every digit pending:
        // a string Q of value q ending in I, and the digit after it, worth
        // q - 2 + its value (q + 1 for I). Then every digit and every pair of
        // digits: each step from each total.
        const std::string digits = "IVXLCDM";
        const auto numeral = [](long long n) {
            return std::string(static_cast<std::size_t>(n / 1000), 'M') + write_numeral(static_cast<int>(n % 1000), true);
        };
        for (long long total = std::max(1LL, max - 1000); total <= max; ++total) {
            for (const char pending : digits) {
                long long pending_value = 0;
                roman::from_chars(&pending, &pending + 1, pending_value);
                const long long q = pending == 'I' ? total - 1 : total + 2 - pending_value;
                if (q < 1)
                    continue;
                const std::string prefix = numeral(q - 1) + 'I' + pending;
                for (const char next : digits) {
                    expect_narrow_agrees_with_wide<TypeParam>(prefix + next);
                    for (const char after : digits)
                        expect_narrow_agrees_with_wide<TypeParam>(prefix + next + after);
                }
            }
        }
    }
}

// 32768: the last step comes from a total just below max - 1000 + 1.
TEST(from_chars, int16_overflow_from_just_below_the_safe_limit)
{
    const std::string text = std::string(30, 'M') + "IXXILCMCM" + "M";
    expect_narrow_agrees_with_wide<std::int16_t>(text);
    std::int16_t value = 0;
    EXPECT_EQ(roman::from_chars(text.data(), text.data() + text.size(), value).ec,
              std::errc::result_out_of_range);
}

struct range_case {
    std::string_view text;
    int value;
    std::ptrdiff_t end_offset;
};

class from_chars_table : public testing::TestWithParam<range_case> {};

TEST_P(from_chars_table, value_and_end)
{
    const range_case &c = GetParam();
    int value = -1;
    const auto r = roman::from_chars(c.text.data(), c.text.data() + c.text.size(), value);
    EXPECT_EQ(r.ec, std::errc{});
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(r.ptr - c.text.data(), c.end_offset);
}

INSTANTIATE_TEST_SUITE_P(cases, from_chars_table, testing::Values(
    range_case{"MCMXCIV", 1994, 7},
    range_case{"MmXv", 2015, 4},
    range_case{"IIX", 10, 3},
    range_case{"VX", 5, 2},
    range_case{"IM", 999, 2},
    range_case{"C3PO", 100, 1},
    range_case{{"XIV\0V", 5}, 14, 3},         // a NUL ends the digits
    range_case{std::string_view("XIVX").substr(0, 3), 14, 3}), // the range ends them
    named_by_text{});

TEST(from_chars, reads_no_further_than_the_end_of_the_range)
{
    // No NUL after the digits: AddressSanitizer catches a read past them.
    const std::array<char, 3> digits{'X', 'I', 'V'};
    long value = 0;
    const auto r = roman::from_chars(digits.data(), digits.data() + digits.size(), value);
    EXPECT_EQ(r.ec, std::errc{});
    EXPECT_EQ(value, 14);
    EXPECT_EQ(r.ptr, digits.data() + digits.size());
}

TEST(from_chars, no_digit_is_an_invalid_argument)
{
    for (const std::string_view text : {"", " X", "\tX", "hello", "3"}) {
        int value = 77;
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(r.ec, std::errc::invalid_argument) << text;
        EXPECT_EQ(r.ptr, text.data()) << text;
        EXPECT_EQ(value, 77) << text;
    }
}

TEST(from_chars, agrees_with_every_canonical_numeral)
{
    for (int n = 1; n <= 3999; ++n) {
        for (const bool upper : {true, false}) {
            const std::string text = write_numeral(n, upper);
            std::int16_t value = 0;
            const auto r = roman::from_chars(text.data(), text.data() + text.size(), value);
            EXPECT_EQ(r.ec, std::errc{}) << text;
            EXPECT_EQ(value, n) << text;
        }
    }
}

// What the reader tells a caller about the character at p (the roman
// program's words): its size, its case and how many letters it stands for,
// for every byte alone and every character of U+2150 to U+219F, whole and
// cut short by the end of the range.
TEST(numeral_char_at, every_byte_and_every_number_forms_character)
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char text[3] = {static_cast<char>(byte), 'I', 'I'};
        const auto c = roman::detail::numeral_char_at(text, text + 3);
        const bool digit = byte != 0 && std::string_view("IVXLCDMivxlcdm").find(static_cast<char>(byte)) != std::string_view::npos;
        EXPECT_EQ(c.size, digit ? 1 : 0) << byte;
        EXPECT_EQ(c.letters, digit ? 1 : 0) << byte;
        EXPECT_EQ(c.small, digit && byte >= 'a') << byte;
        EXPECT_FALSE(c.incomplete) << byte; // nothing cut short
    }
    // The letters of U+2160 to U+216F and U+2170 to U+217F, of U+2180 to U+2188.
    constexpr int letters[0x29] = {1, 2, 3, 2, 1, 2, 3, 4, 2, 1, 2, 3, 1, 1, 1, 1,
                                   1, 2, 3, 2, 1, 2, 3, 4, 2, 1, 2, 3, 1, 1, 1, 1,
                                   1, 1, 1, 0, 0, 0, 0, 1, 1};
    for (std::uint32_t code = 0x2150; code < 0x21A0; ++code) {
        const char text[3] = {static_cast<char>(0xE2), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (code & 0x3F))};
        const int expected = code >= 0x2160 && code <= 0x2188 ? letters[code - 0x2160] : 0;
        const auto c = roman::detail::numeral_char_at(text, text + 3);
        EXPECT_EQ(c.size, expected != 0 ? 3 : 0) << std::hex << code;
        EXPECT_EQ(c.letters, expected) << std::hex << code;
        EXPECT_EQ(c.small, code >= 0x2170 && code <= 0x217F) << std::hex << code;
        EXPECT_FALSE(c.incomplete) << std::hex << code;
        // Cut after one or two bytes: no letter, but maybe the start of one.
        for (const std::size_t cut : {1, 2}) {
            const auto part = roman::detail::numeral_char_at(text, text + cut);
            EXPECT_EQ(part.size, 0) << std::hex << code << " cut at " << cut;
            EXPECT_EQ(part.incomplete, cut == 1 || (code >= 0x2140 && code < 0x21C0)) << std::hex << code << " cut at " << cut;
        }
    }
}

// romtol() is this function for long; a 16-bit type shows its overflow rule
// with 33 M instead of petabytes.
TEST(strto_roman, overflow_gives_the_maximum_and_erange)
{
    const std::string text = "  " + std::string(33, 'M') + "CXL!";
    char *end = nullptr;
    errno = 0;
    EXPECT_EQ(roman::detail::strto_roman<std::int16_t>(text.c_str(), &end), INT16_MAX);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(*end, '!');

    errno = 0;
    const std::string fits = std::string(32, 'M') + "DCCLXVII"; // 32767
    EXPECT_EQ(roman::detail::strto_roman<std::int16_t>(fits.c_str(), &end), INT16_MAX);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(*end, '\0');
}

} // namespace

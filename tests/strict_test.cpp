// The strict reading of roman::from_chars, and round trips through
// roman::to_chars and both readings.
#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "test_support.hpp"

namespace {

std::string write(long long value, roman::letter_case c = roman::letter_case::upper)
{
    std::string text(roman::numeral_size(value), '#');
    const auto r = roman::to_chars(text.data(), text.data() + text.size(), value, c);
    EXPECT_EQ(r.ec, std::errc{}) << value;
    EXPECT_EQ(r.ptr, text.data() + text.size()) << value;
    return text;
}

struct strict_case {
    std::string_view text;
    int value; // 0: rejected
};

class strict_table : public testing::TestWithParam<strict_case> {};

TEST_P(strict_table, accepts_only_the_canonical_spelling)
{
    const strict_case &c = GetParam();
    int value = -1;
    const auto r = roman::from_chars(c.text.data(), c.text.data() + c.text.size(), value, roman::form::strict);
    if (c.value == 0) {
        EXPECT_EQ(r.ec, std::errc::invalid_argument);
        EXPECT_EQ(r.ptr, c.text.data()) << "never read as a shorter numeral";
        EXPECT_EQ(value, -1) << "left alone";
    } else {
        EXPECT_EQ(r.ec, std::errc{});
        EXPECT_EQ(value, c.value);
        const std::size_t run = c.text.find_first_not_of("IVXLCDMivxlcdm");
        EXPECT_EQ(r.ptr, c.text.data() + (run == c.text.npos ? c.text.size() : run));
    }
}

INSTANTIATE_TEST_SUITE_P(cases, strict_table, testing::Values(
    strict_case{"MCMXCIV", 1994},
    strict_case{"mcmxciv", 1994},
    strict_case{"mCmXcIv", 1994},
    strict_case{"MMMM", 4000},
    strict_case{"MMMMCMXCIX", 4999},
    strict_case{"XIV apples", 14},   // the run ends at the blank
    strict_case{"MMXXVI;", 2026},
    strict_case{"IIII", 0},
    strict_case{"IIX", 0},
    strict_case{"VX", 0},
    strict_case{"IM", 0},
    strict_case{"IC", 0},
    strict_case{"XM", 0},
    strict_case{"IVX", 0},
    strict_case{"MIM", 0},
    strict_case{"VV", 0},
    strict_case{"LL", 0},
    strict_case{"DD", 0},
    strict_case{"CMC", 0},
    strict_case{"MMMMMMMMMMMMCMC", 0}, // after a run of M longer than a word
    strict_case{"MMMMMMMMMMMMXIIII", 0},
    strict_case{"IIIIabc", 0},       // not read as III
    strict_case{"XIIII", 0},
    strict_case{"", 0},
    strict_case{" X", 0}), named_by_text{});          // no white space skipped

// Every string of one to six letters of IVXLCDM: the strict reading accepts
// exactly the numerals that to_chars writes, with their values.
TEST(strict, accepts_exactly_what_to_chars_writes)
{
    std::map<std::string, int> written;
    for (int v = 1; v <= 6000; ++v) { // 6000, MMMMMM, is the last with six letters
        const std::string numeral = write(v);
        if (numeral.size() <= 6)
            written.emplace(numeral, v);
    }
    std::size_t accepted = 0;
    for_each_string("IVXLCDM", 1, 6, [&](const std::string &text) {
        int value = 0;
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
        const auto found = written.find(text);
        if (found == written.end()) {
            ASSERT_EQ(r.ec, std::errc::invalid_argument) << text;
            ASSERT_EQ(r.ptr, text.data()) << text;
        } else {
            ++accepted;
            ASSERT_EQ(r.ec, std::errc{}) << text;
            ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
            ASSERT_EQ(value, found->second) << text;
        }
    });
    EXPECT_EQ(accepted, written.size());
}

// Case does not matter: every string of one to four of the fourteen letters
// is accepted exactly when its upper-case spelling is.
TEST(strict, either_case_in_any_mix)
{
    for_each_string("IVXLCDMivxlcdm", 1, 4, [](const std::string &text) {
        std::string upper = text;
        for (char &c : upper)
            c = static_cast<char>(c & ~0x20);
        int mixed_value = 0, upper_value = 0;
        const auto mixed = roman::from_chars(text.data(), text.data() + text.size(), mixed_value,
                                             roman::form::strict);
        const auto plain = roman::from_chars(upper.data(), upper.data() + upper.size(), upper_value,
                                             roman::form::strict);
        ASSERT_EQ(mixed.ec, plain.ec) << text;
        ASSERT_EQ(mixed_value, upper_value) << text;
    });
}

TEST(strict, a_canonical_numeral_too_large_for_the_type)
{
    const auto too_large = [](auto value, std::string_view text) {
        const auto before = value;
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
        EXPECT_EQ(r.ec, std::errc::result_out_of_range) << text;
        EXPECT_EQ(r.ptr, text.data() + text.find('!')) << "past the whole run: " << text;
        EXPECT_EQ(value, before) << "left alone: " << text;
    };
    too_large(std::int8_t{7}, "CXXVIII!");     // 128
    too_large(std::uint8_t{7}, "CCLVI!");      // 256
    too_large(std::int16_t{7}, std::string(33, 'M') + "!");
    too_large(std::int16_t{7}, std::string(32, 'M') + "DCCLXVIII!"); // 32768
    // Malformed wins over too large: the run is not read at all.
    std::int8_t value = 7;
    const std::string_view text = "CCCCC";
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
    EXPECT_EQ(r.ec, std::errc::invalid_argument);
    EXPECT_EQ(r.ptr, text.data());
}

// The strict Unicode reading of every Number Forms character, U+2160 to
// U+2188, as a numeral's tail, inside one, at its start, alone and before
// each of them, against this rule: the run of digit characters is taken
// when its letters are what to_chars() writes for their value, and no
// ligature (a character of more than one letter, Ⅱ to Ⅻ but Ⅴ and Ⅹ) has a
// digit after it, for a ligature stands for the end of a numeral.
TEST(strict, every_number_forms_character_at_every_place_in_a_numeral)
{
    // The letters of U+2160 to U+216F, which U+2170 to U+217F spell in small
    // letters, and of U+2180 to U+2188 (ↀ is an old M; Ↄ ↄ ↅ ↆ are no
    // digits).
    const std::string_view letters_of[0x29] = {
        "Ⅰ", "ⅠⅠ", "ⅠⅠⅠ", "ⅠⅤ", "Ⅴ", "ⅤⅠ", "ⅤⅠⅠ", "ⅤⅠⅠⅠ", "ⅠⅩ", "Ⅹ", "ⅩⅠ", "ⅩⅠⅠ", "Ⅼ", "Ⅽ", "Ⅾ", "Ⅿ",
        "Ⅰ", "ⅠⅠ", "ⅠⅠⅠ", "ⅠⅤ", "Ⅴ", "ⅤⅠ", "ⅤⅠⅠ", "ⅤⅠⅠⅠ", "ⅠⅩ", "Ⅹ", "ⅩⅠ", "ⅩⅠⅠ", "Ⅼ", "Ⅽ", "Ⅾ", "Ⅿ",
        "Ⅿ", "ↁ", "ↂ", "", "", "", "", "ↇ", "ↈ"};
    const std::map<std::string_view, long> letter_value = {
        {"Ⅰ", 1}, {"Ⅴ", 5}, {"Ⅹ", 10}, {"Ⅼ", 50}, {"Ⅽ", 100}, {"Ⅾ", 500}, {"Ⅿ", 1000},
        {"ↁ", 5000}, {"ↂ", 10000}, {"ↇ", 50000}, {"ↈ", 100000}};
    const auto letters = [&](std::uint32_t code) { return letters_of[code - 0x2160]; };
    const auto is_ligature = [&](std::uint32_t code) { return letters(code).size() > 3; };
    const auto utf8 = [](std::uint32_t code) {
        return std::string{static_cast<char>(0xE2), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (code & 0x3F))};
    };
    const auto expect_rule = [&](const std::vector<std::uint32_t> &codes) {
        std::string text, spelled;
        for (const std::uint32_t code : codes)
            text += utf8(code);
        std::size_t run = 0;
        bool ligature_inside = false;
        for (; run < codes.size() && !letters(codes[run]).empty(); ++run) {
            ligature_inside |= run > 0 && is_ligature(codes[run - 1]);
            spelled += letters(codes[run]);
        }
        long value = 0; // each letter negative before a greater one
        for (std::size_t i = 0; i < spelled.size(); i += 3) {
            const long v = letter_value.at(spelled.substr(i, 3)), next =
                i + 3 < spelled.size() ? letter_value.at(spelled.substr(i + 3, 3)) : 0;
            value += next > v ? -v : v;
        }
        const bool canonical = run > 0 && spelled == ::spelled(value, {roman::letter_case::upper, roman::script::unicode, 0});
        long read = -1;
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), read, roman::form::strict,
                                         roman::script::unicode);
        if (canonical && !ligature_inside) {
            ASSERT_EQ(r.ec, std::errc{}) << text;
            ASSERT_EQ(read, value) << text;
            ASSERT_EQ(r.ptr, text.data() + 3 * run) << text;
        } else {
            ASSERT_EQ(r.ec, std::errc::invalid_argument) << text;
            ASSERT_EQ(r.ptr, text.data()) << text;
        }
    };
    std::vector<std::vector<std::uint32_t>> before = {{}, {0x216F, 0x216F}, {0x216F, 0x216D, 0x216F},
                                                      {0x2169, 0x216C}, {0x216D, 0x2169}, {0x2188, 0x2182}};
    for (std::uint32_t code = 0x2160; code <= 0x2188; ++code)
        before.push_back({code});
    for (const auto &head : before) {
        for (std::uint32_t code = 0x2160; code <= 0x2188; ++code) {
            std::vector<std::uint32_t> codes = head;
            codes.push_back(code);
            expect_rule(codes);
            for (std::uint32_t after = 0x2160; after <= 0x2188; ++after) {
                codes.push_back(after);
                expect_rule(codes);
                codes.pop_back();
            }
            if (HasFailure())
                return; // one fault shows in many strings
        }
    }
}

// What the strict reading makes of text, worked out from what to_chars
// writes: a leading run of M counts 1000 each, and the letters after it must
// be the numeral of 1 to 999, or none; else nothing is read. value 0: refused.
struct expected_reading {
    long value;
    std::size_t end; // where the run of letters ends
};

expected_reading strict_oracle(std::string_view text, const std::map<std::string, int> &below_1000)
{
    const std::size_t ms = std::min(text.find_first_not_of("Mm"), text.size());
    const std::size_t end = std::min(text.find_first_not_of("IVXLCDMivxlcdm", ms), text.size());
    std::string rest(text.substr(ms, end - ms));
    for (char &c : rest)
        c = static_cast<char>(c & ~0x20);
    if (end == 0)
        return {0, 0};
    if (rest.empty())
        return {1000L * static_cast<long>(ms), end};
    const auto found = below_1000.find(rest);
    return {found == below_1000.end() ? 0 : 1000L * static_cast<long>(ms) + found->second, end};
}

// Runs of M of every length to 40, in either case or mixed, before what may
// follow them, and cut anywhere by the end of the range: the reader takes a
// long run in wide steps, and must agree with the oracle at every length, in
// a buffer of exactly the range (so that a sanitizer sees a read past it),
// and must see a short type's overflow within the run or after it.
TEST(strict, runs_of_m_of_any_length_before_any_ending_cut_anywhere)
{
    std::map<std::string, int> below_1000;
    for (int v = 1; v <= 999; ++v)
        below_1000.emplace(write(v), v);
    const std::string_view endings[] = {"", "I", "cmxcix", "DCCCLXXXVIII", "CD", "XC!", " MM", "IIII",
                                        "IM", "CMM", "DM", "ID", "VX", "mCm"};
    const auto check = [&](auto value_type, const std::string &text) {
        using T = decltype(value_type);
        const expected_reading want = strict_oracle(text, below_1000);
        const std::vector<char> bytes(text.begin(), text.end());
        const char *const first = bytes.data(), *const last = first + bytes.size();
        T value = 7;
        const auto r = roman::from_chars(first, last, value, roman::form::strict);
        if (want.value == 0) {
            ASSERT_EQ(r.ec, std::errc::invalid_argument) << text;
            ASSERT_EQ(r.ptr, first) << text;
            ASSERT_EQ(value, 7) << text;
        } else if (want.value > std::numeric_limits<T>::max()) {
            ASSERT_EQ(r.ec, std::errc::result_out_of_range) << text;
            ASSERT_EQ(r.ptr, first + want.end) << text;
            ASSERT_EQ(value, 7) << text;
        } else {
            ASSERT_EQ(r.ec, std::errc{}) << text;
            ASSERT_EQ(r.ptr, first + want.end) << text;
            ASSERT_EQ(value, want.value) << text;
        }
    };
    for (std::size_t ms = 0; ms <= 40; ++ms) {
        for (const std::string_view ending : endings) {
            // All upper, all lower, alternating, and one small m at the end of the run.
            for (int mix = 0; mix < 4; ++mix) {
                std::string text;
                for (std::size_t i = 0; i < ms; ++i)
                    text += mix == 1 || (mix == 2 && i % 2 == 1) || (mix == 3 && i + 1 == ms) ? 'm' : 'M';
                text += ending;
                for (std::size_t size = 0; size <= text.size(); ++size) {
                    const std::string cut = text.substr(0, size);
                    check(long{}, cut);
                    check(std::int16_t{}, cut); // 33 M and on do not fit
                }
            }
        }
    }
}

// Numbers to numerals and back, through both readings, in both cases.
TEST(round_trip, to_chars_then_from_chars_in_both_forms)
{
    std::vector<long long> values;
    for (long long v = 1; v <= 3999; ++v)
        values.push_back(v);
    for (long long v = 4000; v <= 2'000'000; v += 7919) // a prime stride through larger values
        values.push_back(v);
    values.push_back(INT16_MAX);
    values.push_back(INT32_MAX / 1000); // a long run of M
    for (const long long v : values) {
        for (const auto c : {roman::letter_case::upper, roman::letter_case::lower}) {
            const std::string text = write(v, c);
            for (const auto f : {roman::form::strict, roman::form::lenient}) {
                long long back = 0;
                const auto r = roman::from_chars(text.data(), text.data() + text.size(), back, f);
                ASSERT_EQ(r.ec, std::errc{}) << text;
                ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
                ASSERT_EQ(back, v) << text;
            }
        }
    }
}

// It runs at compile time.
static_assert([] {
    constexpr std::string_view text = "mmxxvi";
    int value = 0;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
    return r.ec == std::errc{} && value == 2026;
}());

// A long run of M too, and its overflow.
static_assert([] {
    constexpr std::string_view text = "MMMMMMMMMMmmmmmmmmmmMMMMMMMMMMCMXCIX";
    long value = 0;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
    return r.ec == std::errc{} && value == 30'999 && r.ptr == text.data() + text.size();
}());
static_assert([] {
    constexpr std::string_view text = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMX"; // 33 M
    std::int16_t value = 0;
    const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
    return r.ec == std::errc::result_out_of_range && r.ptr == text.data() + text.size();
}());

} // namespace

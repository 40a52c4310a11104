// romtol() and is_roman(), the C entry points of the numeral reader.
#include <romtol.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeral_writer.hpp"
#include "test_support.hpp"

namespace {

struct conversion_case {
    const char *text;
    long value;
    long end_offset;
};

class romtol_table : public testing::TestWithParam<conversion_case> {};

TEST_P(romtol_table, value_and_end)
{
    const conversion_case &c = GetParam();
    char *end = nullptr;
    errno = 4711;
    EXPECT_EQ(romtol(c.text, &end), c.value);
    EXPECT_EQ(end - c.text, c.end_offset);
    EXPECT_EQ(errno, 4711) << "a conversion that fits leaves errno alone";
    EXPECT_EQ(romtol(c.text, nullptr), c.value) << "a null endptr changes nothing";
}

INSTANTIATE_TEST_SUITE_P(cases, romtol_table, testing::Values(
    conversion_case{"", 0, 0},
    conversion_case{"   ", 0, 3},
    conversion_case{"MCMXCIV", 1994, 7},
    conversion_case{"mcmxciv", 1994, 7},
    conversion_case{"MmXv", 2015, 4},
    conversion_case{"xiv abc", 14, 3},
    conversion_case{"  XLII", 42, 6},
    conversion_case{"\tX", 10, 2},
    conversion_case{"\n\v\f\r X", 10, 6},  // every white space of the "C" locale
    conversion_case{"IIII", 4, 4},
    conversion_case{"IIX", 10, 3},          // +1 -1 +10
    conversion_case{"VX", 5, 2},            // -5 +10
    conversion_case{"IM", 999, 2},
    conversion_case{"IC", 99, 2},
    conversion_case{"XM", 990, 2},
    conversion_case{"IVXLCDM", 334, 7},     // the deepest fall of the running sum
    conversion_case{"hello", 0, 0},
    conversion_case{"  hello", 0, 2},       // the end is past the white space
    conversion_case{"C3PO", 100, 1},
    conversion_case{"X Y", 10, 1},
    conversion_case{"i\x80v", 1, 1},
    conversion_case{"\xa0X", 0, 0},         // no white space in the "C" locale
    conversion_case{"MMMMMMMMMMMMMMMMMMMMMMMM", 24000, 24}), named_by_text{});

TEST(romtol, null_input_gives_zero_and_a_null_end)
{
    char sentinel = 'x';
    char *end = &sentinel;
    EXPECT_EQ(romtol(nullptr, &end), 0);
    EXPECT_EQ(end, nullptr);
    EXPECT_EQ(romtol(nullptr, nullptr), 0);
}

TEST(romtol, reads_every_canonical_numeral_back)
{
    for (int n = 1; n <= 3999; ++n) {
        for (const bool upper : {true, false}) {
            const std::string text = write_numeral(n, upper) + "!";
            char *end = nullptr;
            EXPECT_EQ(romtol(text.c_str(), &end), n) << text;
            EXPECT_EQ(*end, '!') << text;
        }
    }
}

TEST(romtol, is_roman_accepts_exactly_the_fourteen_letters)
{
    const char *const letters = "ivxlcdmIVXLCDM";
    for (int c = -128; c <= 255; ++c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool expected = byte != 0 && std::strchr(letters, byte) != nullptr;
        EXPECT_EQ(is_roman(c), expected) << "code " << c;
    }
}

TEST(romtol, a_byte_read_as_a_digit_is_exactly_an_is_roman_byte)
{
    for (int c = 1; c <= 255; ++c) {
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            continue; // skipped as white space
        const char text[] = {static_cast<char>(c), '\0'};
        char *end = nullptr;
        const long value = romtol(text, &end);
        EXPECT_EQ(value != 0, is_roman(c)) << "code " << c;
        EXPECT_EQ(end - text, is_roman(c) ? 1 : 0) << "code " << c;
    }
}

// Where long has 32 bits (32-bit targets, Windows), 2,147,484 M overflow:
// romtol() itself gives LONG_MAX and ERANGE, with the end past every M.
TEST(romtol, overflows_a_32_bit_long)
{
    if (sizeof(long) * CHAR_BIT != 32)
        GTEST_SKIP() << "long has " << sizeof(long) * CHAR_BIT << " bits here";
    const std::string too_many(2'147'484, 'M');
    char *end = nullptr;
    errno = 0;
    EXPECT_EQ(romtol(too_many.c_str(), &end), LONG_MAX);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(end, too_many.c_str() + too_many.size());

    const std::string largest = std::string(2'147'483, 'M') + "DCXLVII"; // 2147483647
    errno = 0;
    EXPECT_EQ(romtol(largest.c_str(), &end), LONG_MAX);
    EXPECT_EQ(errno, 0) << "it fits";
    EXPECT_EQ(end, largest.c_str() + largest.size());
}

#ifndef _WIN32 // no setenv() there, and no localedef
// Builds the locale name from the definition input (a name, or a file) in
// charmap, in a folder of its own that LOCPATH then points to. False where
// localedef cannot.
bool make_locale(const std::string &input, const std::string &charmap, const std::string &name)
{
    const std::string dir = testing::TempDir() + "romtol-locales";
    const std::string make = "mkdir -p " + dir + " && localedef -i " + input + " -f " + charmap + " " + dir + "/" +
                             name + " > /dev/null 2>&1; test -f " + dir + "/" + name + "/LC_CTYPE";
    if (std::system(make.c_str()) != 0)
        return false;
    setenv("LOCPATH", dir.c_str(), 1);
    return true;
}

// In Turkish, tolower('I') is the dotless i (0xFD in ISO-8859-9), so
// folding case through the locale would read XII as 10.
TEST(romtol, digits_are_the_same_in_a_turkish_locale)
{
    if (!make_locale("tr_TR", "ISO-8859-9", "tr_TR.ISO-8859-9"))
        GTEST_SKIP() << "localedef could not build tr_TR.ISO-8859-9";
    if (std::setlocale(LC_ALL, "tr_TR.ISO-8859-9") == nullptr)
        GTEST_SKIP() << "tr_TR.ISO-8859-9 cannot be loaded";
    volatile int capital_i = 'I'; // g++ folds tolower('I') as if in the "C" locale
    const int folded = std::tolower(capital_i);
    char *end = nullptr;
    const long value = romtol("XII", &end);
    const bool dotless_i_is_roman = is_roman(0xFD);
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");

    ASSERT_EQ(folded, 0xFD) << "the locale must fold I to the dotless i";
    EXPECT_EQ(value, 12);
    EXPECT_EQ(*end, '\0');
    EXPECT_FALSE(dotless_i_is_roman);
}

// White space is what the locale says: in one that adds the no-break space
// (0xA0 in ISO-8859-1) to it, romtol() skips that too, though it decides
// the space, tab and the other "C" ones without asking.
TEST(romtol, white_space_is_the_locale_s)
{
    const std::string source = testing::TempDir() + "romtol-nbsp";
    if (std::FILE *definition = std::fopen(source.c_str(), "w")) {
        std::fputs("LC_CTYPE\ncopy \"i18n\"\nspace <U00A0>\nEND LC_CTYPE\n", definition);
        std::fclose(definition);
    }
    if (!make_locale(source, "ISO-8859-1", "nbsp.ISO-8859-1"))
        GTEST_SKIP() << "localedef could not build a locale where 0xA0 is white space";
    if (std::setlocale(LC_CTYPE, "nbsp.ISO-8859-1") == nullptr)
        GTEST_SKIP() << "nbsp.ISO-8859-1 cannot be loaded";
    const bool nbsp_is_space = std::isspace(0xA0) != 0;
    char *end = nullptr;
    const char text[] = " \xa0\t\xa0XIV!";
    const long value = romtol(text, &end);
    std::setlocale(LC_CTYPE, "C");
    unsetenv("LOCPATH");

    ASSERT_TRUE(nbsp_is_space);
    EXPECT_EQ(value, 14);
    EXPECT_EQ(end, text + 7);
}
#endif

} // namespace

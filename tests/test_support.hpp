// What several unit tests share: the integer types that the module takes,
// every string over an alphabet, and a numeral as to_chars() spells it.
#ifndef ROMTOL_TESTS_TEST_SUPPORT_HPP
#define ROMTOL_TESTS_TEST_SUPPORT_HPP

#include <romtol/roman.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

using integer_types = testing::Types<char, signed char, unsigned char, short, unsigned short,
    int, unsigned, long, unsigned long, long long, unsigned long long>;

// Calls visit with every string of min_length to max_length letters of
// alphabet.
template <class Visit>
void for_each_string(std::string_view alphabet, std::size_t min_length, std::size_t max_length, Visit visit)
{
    std::string text;
    for (std::size_t length = min_length; length <= max_length; ++length) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < length; ++i)
            count *= alphabet.size();
        for (std::size_t code = 0; code < count; ++code) {
            text.clear();
            for (std::size_t rest = code, i = 0; i < length; ++i, rest /= alphabet.size())
                text += alphabet[rest % alphabet.size()];
            visit(text);
        }
    }
}

// A test name for the row of a table, made from its text: letters and
// digits as they are, every other byte as _ and its hex code, the empty text
// as "empty". The same from build to build, so that a failing row can be
// named and run again (ctest -R, --gtest_filter).
inline std::string row_name(std::string_view text)
{
    if (text.empty())
        return "empty";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            name += c;
        } else {
            constexpr char hex[] = "0123456789abcdef";
            name += '_';
            name += hex[byte >> 4];
            name += hex[byte & 15];
        }
    }
    return name;
}

// Names the rows of a parameterized test by their member text.
struct named_by_text {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return row_name(info.param.text);
    }
};

// The numeral of value in the spelling s, as to_chars() writes it into
// exactly numeral_size() bytes.
inline std::string spelled(long long value, const roman::spelling &s)
{
    std::string text(static_cast<std::size_t>(roman::numeral_size(value, s)), '#');
    const auto r = roman::to_chars(text.data(), text.data() + text.size(), value, s);
    EXPECT_EQ(r.ec, std::errc{}) << value;
    EXPECT_EQ(r.ptr, text.data() + text.size()) << "numeral_size is what to_chars writes: " << value;
    return text;
}

#endif

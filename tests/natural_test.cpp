// roman::natural_compare, natural_less and natural_key: lists checked by hand
// that must come out in order, and the order's laws over random strings
// (antisymmetric, transitive, total, and the same as the key's byte order).
#include <romtol/natural.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ordered_list {
    std::vector<std::string> lines; // in their natural order
    roman::natural_reading how{};
};

int sign(std::strong_ordering o)
{
    return o < 0 ? -1 : o > 0 ? 1 : 0;
}

TEST(NaturalOrder, ListsInOrder)
{
    const roman::natural_reading ignore_case{true};
    const std::vector<ordered_list> lists = {
        {{"Xenosaga Episode I", "Xenosaga Episode II", "Xenosaga Episode III"}},
        {{"Final Fantasy VIII", "Final Fantasy IX", "Final Fantasy X", "Final Fantasy XII", "Final Fantasy XIII"}},
        {{"Rocky", "Rocky II", "Rocky III", "Rocky IV", "Rocky V", "Rocky Balboa"}},
        {{"Star Wars Episode I", "Star Wars Episode IV", "Star Wars Episode V", "Star Wars Episode VI"}},
        {{"Mega Man 9", "Mega Man X", "Mega Man 11"}},  // a lone X after a capitalised word
        {{"World War I", "World War II"}},
        {{"Chapter 1", "Chapter II", "Chapter 3", "Chapter IX", "Chapter 10", "Chapter XI"}},
        {{"Part 1", "Part 2", "Part II", "Part III", "Part 4"}},  // 2 and II together, the bytes after
        {{"Henry V", "Henry VI", "Henry VIII", "Louis IX", "Louis XIV", "Louis XVI"}},
        {{"Queen Elizabeth I", "Queen Elizabeth II"}},
        {{"Vol. 1", "Vol. II", "Vol. 3", "Vol. IV", "Vol. 10", "Vol. 10.2", "Vol. 10.10"}},
        // Words spelled as numerals stay words: MIX is no 1009, nor a label a number.
        {{"Club 2000", "Club MIX"}},
        {{"Vitamin A", "Vitamin B12", "Vitamin C", "Vitamin D", "Vitamin E"}},
        {{"Appendix C", "Appendix D", "Plan A", "Plan B", "Size L", "Size M", "Size S", "Size XL"}, ignore_case},
        {{"Tell John II", "Tell John I said"}},  // 2, and the pronoun a letter after it
        {{"file \u2168", "file \u2169", "file 11", "file \u216B"}},  // Ⅸ Ⅹ 11 Ⅻ
        {{"file 001", "file 02", "file 2", "file 10", "file 0100"}},
        {{"", "1", "\t", " ", "a"}, ignore_case},  // a number before any byte
        {{"", "", "x", "x"}},
        {{"9", "999999999", "1000000000", std::string(99, '9'), "1" + std::string(99, '0')}},
        {{"99999999999999999999999", "100000000000000000000000", "100000000000000000000000a"}},
        {{"apple", "Banana", "cherry"}, ignore_case},
        {{"A", "a", "B"}, ignore_case},  // folded, then the bytes
        {{"B", "a"}},
    };
    for (const ordered_list &list : lists) {
        for (std::size_t i = 0; i < list.lines.size(); ++i)
            for (std::size_t j = 0; j < list.lines.size(); ++j) {
                const std::string &a = list.lines[i], &b = list.lines[j];
                const int expected = a == b ? 0 : i < j ? -1 : 1;
                EXPECT_EQ(sign(roman::natural_compare(a, b, list.how)), expected) << "'" << a << "' against '" << b << "'";
            }
        std::vector<std::string> shuffled(list.lines.rbegin(), list.lines.rend());
        std::ranges::sort(shuffled, roman::natural_less{list.how});
        EXPECT_EQ(shuffled, list.lines);
        for (std::size_t i = 1; i < list.lines.size(); ++i)
            EXPECT_LE(roman::natural_key(list.lines[i - 1], list.how), roman::natural_key(list.lines[i], list.how))
                << "'" << list.lines[i - 1] << "' then '" << list.lines[i] << "'";
    }
}

// Strings made of pieces that numerals, digits and words are made of.
std::vector<std::string> random_strings(std::size_t count, unsigned seed)
{
    static const std::vector<std::string_view> bits = {
        "I", "V", "X", "II", "IV", "IX", "MIX", "CD", "L", "Rocky ", "Part ", "Henry ", "Vol. ", "Vitamin ",
        "Final Fantasy ", "a", "A", "b", "0", "1", "2", "09", "10", "99", " ", " ", "-", ".", "\t", "\n",
        "\u2167", "\u216B", "\u2170", "\xE2", "\xFF", std::string_view("\0", 1), "\x01", "\x03", "\x0F",
    };
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> length(0, 6), pick(0, bits.size() - 1);
    std::vector<std::string> strings(count);
    for (std::string &s : strings)
        for (std::size_t n = length(random); n > 0; --n)
            s += bits[pick(random)];
    return strings;
}

TEST(NaturalOrder, LawsOverRandomStrings)
{
    for (const bool ignore_case : {false, true}) {
        const roman::natural_reading how{ignore_case};
        std::vector<std::string> strings = random_strings(400, ignore_case ? 2 : 1);
        std::vector<std::string> keys;
        for (const std::string &s : strings) {
            keys.push_back(roman::natural_key(s, how));
            EXPECT_EQ(keys.back().find_first_of(std::string_view("\0\t\n", 3)), std::string::npos) << s;
        }
        for (std::size_t i = 0; i < strings.size(); ++i)
            for (std::size_t j = 0; j < strings.size(); ++j) {
                const int order = sign(roman::natural_compare(strings[i], strings[j], how));
                ASSERT_EQ(order, -sign(roman::natural_compare(strings[j], strings[i], how)));
                ASSERT_EQ(order == 0, strings[i] == strings[j]);
                ASSERT_EQ(order, sign(keys[i].compare(keys[j]) <=> 0)) << "'" << strings[i] << "' '" << strings[j] << "'";
            }
        // Transitive: sorted, every pair stands in order, not only neighbours.
        std::ranges::sort(strings, roman::natural_less{how});
        for (std::size_t i = 0; i < strings.size(); ++i)
            for (std::size_t j = i + 1; j < strings.size(); ++j)
                ASSERT_LE(sign(roman::natural_compare(strings[i], strings[j], how)), 0) << "'" << strings[i] << "' '" << strings[j] << "'";
    }
}

TEST(NaturalOrder, KeyOfNumbersByValue)
{
    // 2, II and 002 have the one key before the text's own bytes.
    const auto primary = [](std::string_view s) {
        const std::string key = roman::natural_key(s);
        return key.substr(0, key.find('\x01'));
    };
    EXPECT_EQ(primary("Part 2"), primary("Part II"));
    EXPECT_EQ(primary("Part 2"), primary("Part 002"));
    EXPECT_NE(primary("Part 2"), primary("Part 3"));
    EXPECT_EQ(roman::natural_key(""), "\x01");
}

static_assert(roman::natural_compare("Rocky IV", "Rocky V") < 0);
static_assert(roman::natural_compare("Henry V", "Henry VIII") < 0);

} // namespace

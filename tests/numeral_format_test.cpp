// roman::numeral through its formatters: {fmt} (with ROMTOL_TEST_FMT),
// std::format (where <romtol/format.hpp> finds it) and std::ostream. One
// table serves both formatters. Prints "N passed, N failed".
#include <romtol/ostream.hpp>
#include <romtol/roman.hpp>
#ifdef ROMTOL_TEST_FMT
#include <romtol/fmt.hpp>
#endif
#include <romtol/format.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iterator>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// Made explicitly from integer types only: signed char and unsigned char
// (int8_t, uint8_t) are small integers, char and the others characters.
static_assert(std::is_constructible_v<roman::numeral, int>);
static_assert(std::is_constructible_v<roman::numeral, unsigned long long>);
static_assert(std::is_constructible_v<roman::numeral, signed char>);
static_assert(std::is_constructible_v<roman::numeral, unsigned char>);
static_assert(roman::numeral{std::uint8_t{200}}.value() == 200 && roman::numeral{std::int8_t{-5}}.value() == 0);
static_assert(!std::is_convertible_v<int, roman::numeral>, "explicit");
static_assert(!std::is_constructible_v<roman::numeral, bool>);
static_assert(!std::is_constructible_v<roman::numeral, char>);
static_assert(!std::is_constructible_v<roman::numeral, wchar_t>);
static_assert(!std::is_constructible_v<roman::numeral, char16_t>);
static_assert(!std::is_constructible_v<roman::numeral, char32_t>);
#ifdef __cpp_char8_t
static_assert(!std::is_constructible_v<roman::numeral, char8_t>);
#endif
static_assert(!std::is_constructible_v<roman::numeral, double>);
static_assert(roman::numeral{1994}.value() == 1994 && roman::numeral{-3}.value() == 0);

namespace {

int passed, failed;

void expect(bool ok, const std::string &what)
{
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("failed: %s\n", what.c_str());
    }
}

// Counts allocations, to show that formatting makes none of its own.
std::size_t allocations;

struct format_case {
    const char *format_string;
    long long value;
    std::string expected;
};

const format_case format_cases[] = {
    {"{}", 1994, "MCMXCIV"},
    {"{:R}", 1994, "MCMXCIV"},
    {"{:r}", 1994, "mcmxciv"},
    {"{:>10}", 1994, "   MCMXCIV"},
    {"{:*<9r}", 14, "xiv******"},
    {"{:^9}", 14, "   XIV   "},
    {"{:^8}", 14, "  XIV   "},
    {"{:5}", 4, "IV   "}, // strings align left
    {"{:<>5}", 4, "<<<IV"}, // an align character as fill
    {"{:\xe2\x82\xac>5}", 4, "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xacIV"}, // a fill of three bytes
    {"{:\xc2\xb7>5}", 4, "\xc2\xb7\xc2\xb7\xc2\xb7IV"}, // of two bytes
    {"{:\xf0\x9f\x99\x82^6}", 4, "\xf0\x9f\x99\x82\xf0\x9f\x99\x82IV\xf0\x9f\x99\x82\xf0\x9f\x99\x82"}, // of four
    {"{:2}", 3888, "MMMDCCCLXXXVIII"}, // narrower than the numeral
    {"{:>6}", 4000, "  MMMM"},
    // Around 15 letters, the longest numeral to 3999 (MMMDCCCLXXXVIII), and
    // past 3999, where the M stand as often as needed.
    {"{:>14}", 3888, "MMMDCCCLXXXVIII"},
    {"{:>15}", 3888, "MMMDCCCLXXXVIII"},
    {"{:>16}", 3888, " MMMDCCCLXXXVIII"},
    {"{:^17r}", 3888, " mmmdccclxxxviii "},
    {"{:<16}", 3999, "MMMCMXCIX       "},
    {"{:*>14}", 4000, "**********MMMM"},
    {"{:>15}", 4888, "MMMMDCCCLXXXVIII"},
    {"{:>17}", 4888, " MMMMDCCCLXXXVIII"},
    {"{:<16r}", 4999, "mmmmcmxcix      "},
    {"{:-^16}", 1000, "-------M--------"},
    {"{:>16}", 13888, "MMMMMMMMMMMMMDCCCLXXXVIII"},
    {"{:r}", 123456, std::string(123, 'm') + "cdlvi"},
    {"{}", 1000000, std::string(1000, 'M')},
    {"{:_>1003}", 1000000, "___" + std::string(1000, 'M')},
    // The marks past 3999, and N; a barred letter takes one column.
    {"{:V}", 4008, "I\u0305V\u0305VIII"},
    {"{:>8v}", 4008, "  i\u0305v\u0305viii"},
    {"{:<8V}", 14, "XIV     "},
    {"{:*^9U}", 4008, "*IV_VIII*"},
    {"{:u}", 60023, "lx_xxiii"},
    {"{:A}", 99007, "((|))(((|)))M((|))VII"},
    {"{:>5a}", 5000, "  |))"},
    {"{:V}", 3999999, "M\u0305M\u0305M\u0305C\u0305M\u0305X\u0305C\u0305I\u0305X\u0305CMXCIX"},
    {"{:V}", 4000000, "(format error)"},
    {"{:U}", 4000000, "(format error)"},
    {"{:A}", 400000, "(format error)"},
    {"{:N}", 0, "N"},
    {"{:>3rN}", 0, "  n"},
    {"{:AN}", 0, "N"},
    {"{:N}", 14, "XIV"},
    {"{:N}", -1, "(format error)"},
    {"{}", 0, "(format error)"},
};

const char *const bad_format_strings[] = {"{:d}", "{:s}", "{:+}", "{:#}", "{:.3}", "{:05}", "{:NR}", "{:VU}", "{:n}",
                                          "{:Rr}", "{:L}", "{:{}}", "{: }", "{:>>>}",
                                          // A fill that is not valid UTF-8: a lead byte
                                          // that would take the closing braces in, a
                                          // lone continuation byte, no lead byte at all,
                                          // an overlong '>', a surrogate.
                                          "{:\xe2}}>3}", "{:\x80>5}", "{:\xf8}}}>5}", "{:\xc0\xbe>5}",
                                          "{:\xed\xa0\x80>5}"};

// Runs the table through one formatter: format(format_string, numeral)
// formats at run time and throws Error on bad format options.
template <class Error, class Format>
void check_formatter(const char *name, Format format)
{
    for (const format_case &c : format_cases) {
        std::string got;
        try {
            got = format(c.format_string, roman::numeral{c.value});
        } catch (const Error &) {
            got = "(format error)";
        }
        expect(got == c.expected, std::string(name) + " " + c.format_string + " of " + std::to_string(c.value) +
                                      ": got " + got.substr(0, 40));
    }
    for (const char *format_string : bad_format_strings) {
        bool refused = false;
        try {
            format(format_string, roman::numeral{14});
        } catch (const Error &) {
            refused = true;
        }
        expect(refused, std::string(name) + " refuses " + format_string);
    }
    for (const long long below_one : {0LL, -1LL, -4000LL}) {
        bool refused = false;
        try {
            format("{}", roman::numeral{below_one});
        } catch (const Error &) {
            refused = true;
        }
        expect(refused, std::string(name) + " refuses " + std::to_string(below_one));
    }
}

void check_ostream()
{
    const auto print = [](auto... manipulators) {
        std::ostringstream out;
        (out << ... << manipulators);
        return out;
    };
    expect(print(roman::numeral{1994}).str() == "MCMXCIV", "ostream");
    expect(print(std::setw(10), roman::numeral{1994}, '|').str() == "   MCMXCIV|", "ostream, width");
    expect(print(std::left, std::setfill('*'), std::setw(6), roman::numeral{14}).str() == "XIV***",
           "ostream, left and fill");
    expect(print(std::setw(8), roman::numeral{14}, std::setw(3), 7).str() == "     XIV  7", "width reset after");
    expect(print(roman::numeral{4000}).str() == "MMMM", "ostream, 4000");
    expect(print(std::setw(14), roman::numeral{3888}).str() == "MMMDCCCLXXXVIII", "ostream, 3888 in 14");
    expect(print(std::setw(17), roman::numeral{4888}).str() == " MMMMDCCCLXXXVIII", "ostream, 4888 in 17");
    const std::ostringstream bad = print(roman::numeral{0});
    expect(bad.fail() && bad.str().empty(), "ostream: a value below 1 sets failbit and writes nothing");
}

} // namespace

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

int main()
{
    check_ostream();
#ifdef ROMTOL_TEST_FMT
    check_formatter<fmt::format_error>("fmt", [](const char *format_string, roman::numeral n) {
        return fmt::format(fmt::runtime(format_string), n);
    });
    // Checked at compile time: bad format options would not compile.
    expect(fmt::format("{:*<9r}|{:>10}", roman::numeral{14}, roman::numeral{1994}) == "xiv******|   MCMXCIV",
           "fmt, checked at compile time");
    char buffer[256];
    const std::size_t before = allocations;
    const auto end = fmt::format_to(buffer, "{:>20}", roman::numeral{123456});
    const std::size_t made = allocations - before;
    expect(made == 0, "fmt::format_to allocates nothing");
    expect(std::string_view(buffer, end) == std::string(123, 'M') + "CDLVI", "fmt::format_to");
#endif
#ifdef ROMTOL_HAS_STD_FORMAT
    check_formatter<std::format_error>("std::format", [](const char *format_string, roman::numeral n) {
        return std::vformat(format_string, std::make_format_args(n));
    });
    expect(std::format("{:*<9r}|{:>10}", roman::numeral{14}, roman::numeral{1994}) == "xiv******|   MCMXCIV",
           "std::format, checked at compile time");
    char buffer2[64];
    const std::size_t before2 = allocations;
    const auto result = std::format_to_n(buffer2, sizeof buffer2, "{:>20}", roman::numeral{3888});
    const std::size_t made2 = allocations - before2;
    expect(made2 == 0, "std::format_to_n allocates nothing");
    expect(std::string_view(buffer2, result.out) == "     MMMDCCCLXXXVIII", "std::format_to_n");
#endif
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

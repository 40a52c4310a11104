// The headers of the library, built with the flags that a user's project
// may have: no exceptions, no RTTI, no char8_t, a later standard.
#include <romtol/natural.hpp>
#include <romtol/numeral_format.hpp>
#include <romtol/roman.hpp>
#include <romtol/spelling.hpp>
#include <romtol/text.hpp>
#include <romtol.h>

using namespace roman::literals;

static_assert("MCMXCIV"_roman == 1994);

std::size_t numerals_in_text(std::string_view text)
{
    std::size_t count = 0;
    for (const roman::text_numeral n : roman::text_numerals(text))
        count += n.size > 0;
    return count;
}

bool in_natural_order(std::string_view a, std::string_view b)
{
    return roman::natural_less{}(a, b) && roman::natural_key(a) < roman::natural_key(b);
}

int header_check(const char *text, char *out, std::size_t size)
{
    int value = 0;
    const auto read = roman::from_chars(text, text + 8, value, roman::form::strict);
    const auto written = roman::to_chars(out, out + size, value, roman::letter_case::lower);
    return read.ec == std::errc{} && written.ec == std::errc{} && is_roman(*text) ? value
                                                                                    : static_cast<int>(romtol(text, nullptr));
}

#include "conversion.hpp"

long long long_digits_value(std::string_view digits)
{
    if (digits.empty())
        return -1;
    const std::size_t zeros = digits.find_first_not_of('0');
    if (zeros == std::string_view::npos)
        return 0;
    digits.remove_prefix(zeros);
    if (digits.size() <= max_decimal)
        return digits_value(digits);
    for (const char c : digits)
        if (c < '0' || c > '9')
            return -1;
    return max_value + 1;
}

conversion read_unicode_numeral(std::string_view value, roman::form reading)
{
    return read_numeral<roman::script::unicode>(value, reading);
}

conversion numeral_not_read(std::string_view value, roman::script script, roman::form reading)
{
    if (script == roman::script::ascii) {
        for (const char c : value)
            if (static_cast<unsigned char>(c) >= 0x80)
                return read_unicode_numeral(value, reading);
    }
    const char *const first = value.data(), *const last = first + value.size();
    long long lenient = 0;
    const auto r = roman::from_chars(first, last, lenient, roman::form::lenient, script);
    if (r.ec == std::errc::invalid_argument || r.ptr != last)
        return {fault::not_a_value};
    return {fault::not_canonical, r.ec == std::errc{} && lenient <= max_value ? lenient : 0};
}

// roman::numeral for {fmt}: fmt::format("{}", roman::numeral{1994}) is
// "MCMXCIV". The format options are those of a string, [[fill]align][width],
// then R (capitals, the default) or r: "{:>10}", "{:*<9r}". Anything else is
// a format error, at compile time where {fmt} checks format strings then;
// so is a value below 1, which has no numeral, when it is formatted.
#ifndef ROMTOL_FMT_HPP
#define ROMTOL_FMT_HPP

#include <romtol/numeral_format.hpp>
#include <romtol/roman.hpp>

#include <fmt/format.h>

template <>
struct fmt::formatter<roman::numeral> {
    roman::numeral_format options;

    constexpr auto parse(fmt::format_parse_context &ctx) -> decltype(ctx.begin())
    {
        const auto r = roman::detail::parse_numeral_format(ctx.begin(), ctx.end(), options);
        if (r.error != nullptr)
            ctx.on_error(r.error);
        return r.end;
    }

    template <class FormatContext>
    auto format(roman::numeral n, FormatContext &ctx) const -> decltype(ctx.out())
    {
        if (n.value() == 0)
            FMT_THROW(fmt::format_error("no Roman numeral below 1"));
        return roman::detail::write_formatted_numeral(ctx.out(), n.value(), options);
    }
};

#endif

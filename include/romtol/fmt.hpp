// roman::numeral for {fmt}: fmt::format("{}", roman::numeral{1994}) is
// "MCMXCIV". The format options are those of a string, [[fill]align][width],
// then R (capitals, the default) or r: "{:>10}", "{:*<9r}"; V, U or A (v, u,
// a) for the vinculum with U+0305, with an underscore, or the apostrophus
// past 3999 ("{:U}" of 4008 is "IV_VIII"); and N for 0 as N ("{:N}"). See
// <romtol/numeral_format.hpp>. Anything else is a format error, at compile
// time where {fmt} checks format strings then; so is a value that has no
// numeral, when it is formatted: below 1 (but 0 with N), or past the range
// of the vinculum or the apostrophus.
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
        if (const char *error = roman::detail::numeral_format_error(n, options))
            FMT_THROW(fmt::format_error(error));
        return roman::detail::write_formatted_numeral(ctx.out(), n.value(), options);
    }
};

#endif

// roman::numeral for std::format, where the standard library has it:
// std::format("{}", roman::numeral{1994}) is "MCMXCIV". The format options are
// those of a string, [[fill]align][width], then R (capitals, the default) or
// r: "{:>10}", "{:*<9r}"; V, U or A (v, u, a) for the vinculum with U+0305,
// with an underscore, or the apostrophus past 3999 ("{:U}" of 4008 is
// "IV_VIII"); and N for 0 as N ("{:N}"). See <romtol/numeral_format.hpp>.
// Anything else is a format error at compile time; a value that has no
// numeral (below 1, but 0 with N; past the range of the vinculum or the
// apostrophus) throws std::format_error when it is formatted.
#ifndef ROMTOL_FORMAT_HPP
#define ROMTOL_FORMAT_HPP

#include <romtol/numeral_format.hpp>
#include <romtol/roman.hpp>

#if __has_include(<format>)
#include <format>
#endif

// libc++ 16 has the formatters but not yet __cpp_lib_format, and only with
// -fexperimental-library.
#if defined(__cpp_lib_format) || \
    (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 16000 && !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT))
#define ROMTOL_HAS_STD_FORMAT 1

#include <exception>

namespace roman::detail {

[[noreturn]] inline void throw_format_error(const char *message)
{
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS)
    throw std::format_error(message);
#else
    static_cast<void>(message);
    std::terminate();
#endif
}

} // namespace roman::detail

template <>
struct std::formatter<roman::numeral> {
    roman::numeral_format options;

    constexpr auto parse(std::format_parse_context &ctx)
    {
        const auto r = roman::detail::parse_numeral_format(ctx.begin(), ctx.end(), options);
        if (r.error != nullptr)
            roman::detail::throw_format_error(r.error);
        return r.end;
    }

    template <class FormatContext>
    auto format(roman::numeral n, FormatContext &ctx) const
    {
        if (const char *error = roman::detail::numeral_format_error(n, options))
            roman::detail::throw_format_error(error);
        return roman::detail::write_formatted_numeral(ctx.out(), n.value(), options);
    }
};
#endif

#endif

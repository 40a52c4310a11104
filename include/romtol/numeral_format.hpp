// The format options of roman::numeral, and what its formatters
// (<romtol/fmt.hpp>, <romtol/format.hpp>, <romtol/ostream.hpp>) share: the
// reading of the options, [[fill]align][width][type][N] as for strings, and
// the writing of a numeral, padded, straight to an output iterator, so that
// nothing is allocated. The type names the spelling of the thousands past
// 3999, in capitals or, as a small letter, in small letters: R (the
// default) for M runs, V for the vinculum with U+0305 (to 3,999,999), U for
// the vinculum with an underscore, A for the apostrophus (to 399,999); see
// roman::large_numbers. N writes 0 as N: "{:N}", "{:vN}".
#ifndef ROMTOL_NUMERAL_FORMAT_HPP
#define ROMTOL_NUMERAL_FORMAT_HPP

#include <romtol/roman.hpp>

#include <cstddef>
#include <cstdint>

namespace roman {

// How a formatter prints a numeral.
struct numeral_format {
    char fill[4] = {' ', 0, 0, 0}; // one character, in UTF-8
    unsigned char fill_size = 1;
    char align = '<';              // strings are aligned left by default
    std::size_t width = 0;
    letter_case letters = letter_case::upper;
    large_numbers large = large_numbers::m_runs;
    bool zero = false; // 0 as N
};

namespace detail {

template <class Iterator>
struct format_parse_result {
    Iterator end;      // at the closing brace, or the end of the text
    const char *error; // null when the format options are good
};

constexpr bool is_align(char c)
{
    return c == '<' || c == '>' || c == '^';
}

// The size of the well-formed UTF-8 character at p, before last; 0 where
// there is none. The second byte's range is narrower after E0, ED, F0 and
// F4, which rules out overlong forms, surrogates and codes past U+10FFFF.
template <class Iterator>
constexpr std::size_t utf8_char_size(Iterator p, Iterator last)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
        return 1;
    const std::size_t size = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < size; ++i) {
        if (++p == last)
            return 0;
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < low || byte > high)
            return 0;
        low = 0x80;
        high = 0xBF;
    }
    return size;
}

// Reads the format options in [first, last) into options.
template <class Iterator>
constexpr format_parse_result<Iterator> parse_numeral_format(Iterator first, Iterator last, numeral_format &options)
{
    Iterator p = first;
    if (p == last || *p == '}')
        return {p, nullptr};
    // A fill is one character before an align. Only a fill starts with a
    // byte past ASCII, and one that is not whole UTF-8 could take in the
    // closing brace as one of its bytes.
    const std::size_t fill_size = utf8_char_size(p, last);
    if (fill_size == 0)
        return {p, "the fill is not a valid UTF-8 character"};
    Iterator after_fill = p;
    for (std::size_t i = 0; i < fill_size; ++i)
        ++after_fill;
    if (after_fill != last && is_align(*after_fill) && *p != '{' && *p != '}') {
        for (std::size_t i = 0; i < fill_size; ++i, ++p)
            options.fill[i] = *p;
        options.fill_size = static_cast<unsigned char>(fill_size);
        options.align = *p++;
    } else if (is_align(*p)) {
        options.align = *p++;
    }
    if (p != last && *p == '0')
        return {p, "a Roman numeral has no zero padding"};
    for (; p != last && *p >= '0' && *p <= '9'; ++p) {
        options.width = options.width * 10 + static_cast<std::size_t>(*p - '0');
        if (options.width > 1'000'000)
            return {p, "width too large"};
    }
    // The types in the order of large_numbers, capitals and small letters.
    constexpr char types[] = "RVUA";
    for (unsigned i = 0; p != last && i < 4; ++i) {
        if (*p == types[i] || *p == types[i] + ('a' - 'A')) {
            options.letters = *p++ == types[i] ? letter_case::upper : letter_case::lower;
            options.large = static_cast<large_numbers>(i);
            break;
        }
    }
    if (p != last && *p == 'N') {
        options.zero = true;
        ++p;
    }
    if (p != last && *p != '}')
        return {p, "a Roman numeral takes only fill, align, width, the type R, V, U or A (r, v, u, a) and N"};
    return {p, nullptr};
}

template <class Out>
constexpr Out write_fill(Out out, const numeral_format &options, std::size_t count)
{
    for (; count > 0; --count)
        for (std::size_t i = 0; i < options.fill_size; ++i)
            *out++ = options.fill[i];
    return out;
}

// Why n has no numeral as options spell it, or null when it has one.
constexpr const char *numeral_format_error(numeral n, const numeral_format &options)
{
    if (n.value() == 0 && !(options.zero && n.is_zero()))
        return "no Roman numeral below 1";
    if (options.large == large_numbers::apostrophus && n.value() > max_apostrophus)
        return "no Roman numeral past 399,999 in the apostrophus";
    if (options.large != large_numbers::m_runs && n.value() > max_vinculum)
        return "no Roman numeral past 3,999,999 in the vinculum";
    return nullptr;
}

// Writes the numeral of value (1 or more, or 0 with options.zero), padded as
// options say: the width counts letters and marks, which take a column each
// but U+0305, which takes none.
template <class Out>
constexpr Out write_formatted_numeral(Out out, std::uintmax_t value, const numeral_format &options)
{
    const auto m = static_cast<marks>(options.large);
    const std::uintmax_t length = m == marks::overline
                                      ? numeral_bytes(value, false, 0, marks::underscore) - (value >= 4000 ? 1 : 0)
                                      : numeral_bytes(value, false, 0, m);
    const std::uintmax_t padding = options.width > length ? options.width - length : 0;
    const std::uintmax_t before = options.align == '>' ? padding : options.align == '^' ? padding / 2 : 0;
    out = write_fill(out, options, as<std::size_t>(before));
    out = write_numeral(out, value, options.letters == letter_case::lower, false, 0, m);
    return write_fill(out, options, as<std::size_t>(padding - before));
}

// Where the format options were named before they were public; last, so
// that the code above names the public type.
using numeral_format [[deprecated("the format options are roman::numeral_format")]] = roman::numeral_format;

} // namespace detail

} // namespace roman

#endif

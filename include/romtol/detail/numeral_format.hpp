// What the formatters of roman::numeral share: the reading of their format
// options, [[fill]align][width][type] as for strings, with the type R
// (capitals, the default) or r, and the writing of a numeral, padded, to an
// output iterator. Nothing is allocated: a numeral up to 3999 goes through a
// buffer on the stack, the M of a larger one straight to the output.
#ifndef ROMTOL_DETAIL_NUMERAL_FORMAT_HPP
#define ROMTOL_DETAIL_NUMERAL_FORMAT_HPP

#include <romtol/roman.hpp>

#include <cstddef>
#include <cstdint>

namespace roman::detail {

struct numeral_format {
    char fill[4] = {' ', 0, 0, 0}; // one character, in UTF-8
    unsigned char fill_size = 1;
    char align = '<';              // strings are aligned left by default
    std::size_t width = 0;
    letter_case letters = letter_case::upper;
};

template <class Iterator>
struct format_parse_result {
    Iterator end;      // at the closing brace, or the end of the text
    const char *error; // null when the format options are good
};

constexpr bool is_align(char c)
{
    return c == '<' || c == '>' || c == '^';
}

// Reads the format options in [first, last) into options.
template <class Iterator>
constexpr format_parse_result<Iterator> parse_numeral_format(Iterator first, Iterator last, numeral_format &options)
{
    Iterator p = first;
    if (p == last || *p == '}')
        return {p, nullptr};
    // A fill is one character, of up to four bytes in UTF-8, before an align.
    const auto lead = static_cast<unsigned char>(*p);
    std::size_t fill_size = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    Iterator after_fill = p;
    std::size_t taken = 0;
    while (taken < fill_size && after_fill != last) {
        ++after_fill;
        ++taken;
    }
    if (taken == fill_size && after_fill != last && is_align(*after_fill) && *p != '{' && *p != '}') {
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
    if (p != last && (*p == 'R' || *p == 'r'))
        options.letters = *p++ == 'r' ? letter_case::lower : letter_case::upper;
    if (p != last && *p != '}')
        return {p, "a Roman numeral takes only fill, align, width and the type R or r"};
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

// Writes the numeral of value (1 or more), padded as options say.
template <class Out>
constexpr Out write_formatted_numeral(Out out, std::uintmax_t value, const numeral_format &options)
{
    const std::uintmax_t length = numeral_length(value);
    const std::uintmax_t padding = options.width > length ? options.width - length : 0;
    const std::uintmax_t before = options.align == '>' ? padding : options.align == '^' ? padding / 2 : 0;
    out = write_fill(out, options, as<std::size_t>(before));
    char letters[max_length_to_3999];
    std::uintmax_t rest = value;
    if (value > 3999) {
        const char m = options.letters == letter_case::lower ? 'm' : 'M';
        for (std::uintmax_t count = value / 1000; count > 0; --count)
            *out++ = m;
        rest = value % 1000;
    }
    if (rest > 0) {
        const char *const end = to_chars(letters, letters + sizeof letters, rest, options.letters).ptr;
        for (const char *p = letters; p != end; ++p)
            *out++ = *p;
    }
    return write_fill(out, options, as<std::size_t>(padding - before));
}

} // namespace roman::detail

#endif

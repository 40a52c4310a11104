// The values of roman: each given on the command line, or each line of
// standard input.
#include "classify.hpp"
#include "conversion.hpp"
#include "convert.hpp"
#include "plain_lines.hpp"
#include "report.hpp"

#include <cerrno>
#include <cstring>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// A line without the blanks around it and a carriage return at its end.
std::string_view trim(std::string_view line)
{
    // A blank and a carriage return are below the first printable byte.
    const auto above_space = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    if (!line.empty() && above_space(line.front()) && above_space(line.back())) [[likely]]
        return line;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    while (!line.empty() && is_blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && is_blank(line.back()))
        line.remove_suffix(1);
    return line;
}


// The kinds of value that are rare in bulk, out of line so that the loop
// over the lines holds only the conversions of ASCII numbers and numerals.
[[gnu::noinline]] bool convert_rare_item(item_kind kind, std::string_view item, unsigned long long line,
                                         std::string_view value, const settings &how, output_buffer &out)
{
    if (kind == item_kind::unicode_numeral || kind == item_kind::marked_numeral) {
        const conversion c = kind == item_kind::unicode_numeral ? read_unicode_numeral(value, how.reading, how.max)
                                                                : read_marked_numeral(value, how.reading, how.max);
        if (c.why != fault::none)
            return put_invalid(item, line, value, c, how, out);
        put_decimal(c.value, how, out);
        return true;
    }
    // N, the numeral of 0, with --zero.
    if (kind == item_kind::nothing && how.zero && value.size() == 1 && (value[0] == 'N' || value[0] == 'n')) {
        put_decimal(0, how, out);
        return true;
    }
    const conversion c = kind == item_kind::negative ? convert_negative(value) : conversion{fault::not_a_value};
    return put_invalid(item, line, value, c, how, out);
}

// convert(), in line in the loop over the lines: the value classified,
// converted and reported, each once.
[[gnu::always_inline]] inline bool convert_item(std::string_view item, unsigned long long line, const settings &how,
                                                output_buffer &out)
{
    const std::string_view value = line > 0 ? trim(item) : item;
    const item_kind kind = classify(value);
    if (kind == item_kind::decimal) {
        if (const conversion c = convert_decimal(value, how.max, how.zero); c.why != fault::none)
            return put_invalid(item, line, value, c, how, out);
        else
            put_numeral(c.value, how, out);
        return true;
    }
    if (kind == item_kind::ascii_numeral) {
        if (const conversion c = read_numeral<roman::script::ascii>(value, how.reading, how.max); c.why != fault::none)
            return put_invalid(item, line, value, c, how, out);
        else
            put_decimal(c.value, how, out);
        return true;
    }
    return convert_rare_item(kind, item, line, value, how, out);
}

} // namespace

bool convert(std::string_view item, unsigned long long line, const settings &how, output_buffer &out)
{
    return convert_item(item, line, how, out);
}

// Reads in large blocks; before a read that may wait (in is no regular
// file), writes out what it has, so that each result reaches a pipe or
// terminal as soon as its line is in. A line longer than the input buffer is
// no value that roman converts: said once, and passed through unchanged in
// its place but under abort.
conversion_result convert_lines(byte_source source, const settings &how, output_buffer &out)
{
    static char in[1 << 16];
    conversion_result result;
    const bool echo = how.invalid != invalid_mode::abort;
    const plain_settings plain = plain_settings_of(how);
    std::size_t held = 0;        // bytes in in[] not yet converted
    bool skipping = false;       // inside a line too long to hold
    unsigned long long line = 0; // of the last item begun
    for (;;) {
        if (source.may_wait)
            flush(out);
        const ssize_t got = read_some(source, in + held, sizeof in - held);
        if (got < 0) {
            result.read_error = errno;
            return result;
        }
        const bool at_end = got == 0;
        const std::size_t end = held + static_cast<std::size_t>(got);
        std::size_t start = 0;
        for (;;) {
            if (!skipping && end - start > 4 && may_begin_plain_line(in + start, plain)) {
                start = static_cast<std::size_t>(convert_plain_lines(in + start, in + end, plain, out, line) - in);
                if (out.error != 0)
                    return result;
            }
            const void *found = std::memchr(in + start, how.terminator, end - start);
            if (found == nullptr)
                break;
            const std::size_t stop = static_cast<std::size_t>(static_cast<const char *>(found) - in);
            if (skipping) {
                if (echo)
                    put(out, in + start, stop - start + 1);
            } else if (!convert_item(std::string_view(in + start, stop - start), ++line, how, out)) {
                result.all_converted = false;
                result.aborted = !echo;
            }
            skipping = false;
            start = stop + 1;
            if (result.aborted || out.error != 0)
                return result;
        }
        held = end - start;
        if (at_end) {
            // A last line without its terminator gets one, as every other
            // line has: converted, or the rest of a long line passed on.
            if (skipping) {
                if (echo) {
                    put(out, in + start, held);
                    put(out, &how.terminator, 1);
                }
            } else if (held > 0 && !convert(std::string_view(in + start, held), ++line, how, out)) {
                result.all_converted = false;
                result.aborted = !echo;
            }
            return result;
        }
        if (start == 0 && held == sizeof in) { // no terminator in a whole buffer
            if (!skipping) {
                ++line;
                if (how.invalid != invalid_mode::ignore)
                    say_why(out, line, {}, {fault::line_too_long});
                result.all_converted = false;
                result.aborted = !echo;
                if (result.aborted)
                    return result;
            }
            put(out, in, held);
            skipping = true;
            held = 0;
        } else {
            std::memmove(in, in + start, held);
        }
    }
}

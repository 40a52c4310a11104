// --text: numerals in running text replaced by their values. Which words are
// numerals, roman::text_numerals tells (<romtol/text.hpp>); this loop hands
// it whole lines, and a line longer than the buffer in windows that keep
// the context of the words before and after each part written.
#include "conversion.hpp"
#include "convert.hpp"

#include <romtol/text.hpp>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t context_bytes = roman::text_context_bytes;

// An ASCII byte that no word has: a place where the text may be cut.
bool is_ascii_separator(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && !((b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z') || b == '_');
}

// Writes text[from, stop) to out with the numerals in it replaced.
void put_replaced(std::string_view text, std::size_t from, std::size_t stop, const roman::text_reading &how,
                  output_buffer &out)
{
    roman::text_reading window = how;
    window.from = from;
    std::size_t at = from;
    for (const roman::text_numeral n : roman::text_numerals(text, window)) {
        if (n.position + n.size > stop)
            break;
        if (n.value > static_cast<std::uint64_t>(max_value))
            continue;
        put(out, text.data() + at, n.position - at);
        char decimal[max_decimal];
        const auto w = std::to_chars(decimal, decimal + sizeof decimal, n.value);
        put(out, decimal, static_cast<std::size_t>(w.ptr - decimal));
        at = n.position + n.size;
    }
    put(out, text.data() + at, stop - at);
}

// Where to cut a buffer with no line feed: after the last separator that
// leaves the context after it, or in a word too long to be a numeral.
std::size_t cut_point(const char *in, std::size_t from, std::size_t end)
{
    const std::size_t last = end - context_bytes;
    for (std::size_t p = last; p > from; --p)
        if (is_ascii_separator(in[p - 1]))
            return p;
    std::size_t p = last;
    while (p > from && (static_cast<unsigned char>(in[p]) & 0xC0) == 0x80) // not in a character
        --p;
    return p;
}

// Where the context kept before stop begins: after a separator, at most
// context_bytes before; else the character before stop, so that a word cut
// there stays one word.
std::size_t context_start(const char *in, std::size_t stop)
{
    for (std::size_t p = stop > context_bytes ? stop - context_bytes : 0; p <= stop; ++p)
        if (p == 0 || is_ascii_separator(in[p - 1]))
            return p;
    std::size_t p = stop - 1;
    while (p > 0 && (static_cast<unsigned char>(in[p]) & 0xC0) == 0x80)
        --p;
    return p;
}

} // namespace

conversion_result convert_text(byte_source source, const settings &how, output_buffer &out)
{
    static char in[1 << 16];
    static_assert(sizeof in > 8 * context_bytes);
    const bool every = how.text == roman::text_rule::every;
    roman::text_reading reading{how.text, how.min_length != 0 ? how.min_length : every ? 2 : 1};
    conversion_result result;
    std::size_t held = 0;   // bytes in in[]
    std::size_t behind = 0; // of them, written already: the context of the rest
    for (;;) {
        if (source.may_wait)
            flush(out);
        const ssize_t got = read_some(source, in + held, sizeof in - held);
        if (got < 0)
            result.read_error = errno;
        const bool at_end = got <= 0;
        const std::size_t end = held + (got > 0 ? static_cast<std::size_t>(got) : 0);
        std::size_t stop = end;  // write up to here,
        std::size_t seen = end;  // reading the context up to here
        if (!at_end) {
            // The last line feed: memrchr() would do, but Windows has none.
            const std::size_t line_feed = std::string_view(in + behind, end - behind).rfind('\n');
            if (line_feed != std::string_view::npos) {
                stop = seen = behind + line_feed + 1;
            } else if (end == sizeof in) {
                stop = cut_point(in, behind, end);
            } else {
                held = end;
                continue;
            }
        }
        put_replaced(std::string_view(in, seen), behind, stop, reading, out);
        if (at_end || out.error != 0)
            return result;
        const std::size_t keep = context_start(in, stop);
        reading.at_line_start = keep == 0 ? reading.at_line_start : in[keep - 1] == '\n';
        std::memmove(in, in + keep, end - keep);
        held = end - keep;
        behind = stop - keep;
    }
}

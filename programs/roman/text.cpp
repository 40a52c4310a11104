// --text: numerals in running text replaced by their values.
#include "classify.hpp"
#include "conversion.hpp"
#include "convert.hpp"
#include "letters.hpp"
#include "report.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

// The longest word that --text may replace, in bytes: the longest numeral.
constexpr std::size_t max_word = max_numeral;

// A word of --text: its value where it is a canonical numeral in capitals of
// at least min_length letters, worth up to max_value; as it stands otherwise.
void put_word(const char *word, std::size_t size, const settings &how, output_buffer &out)
{
    if (size <= max_word) {
        const char *const last = word + size;
        bool capitals = true;
        std::size_t letters = 0;
        for (const char *p = word; p < last;) {
            const word_char c = word_char_at(p, last);
            capitals &= c.capital;
            letters += c.letters;
            p += c.size;
        }
        const std::string_view value(word, size);
        const item_kind kind = classify(value);
        const bool numeral = kind == item_kind::ascii_numeral || kind == item_kind::unicode_numeral;
        const conversion c = numeral ? convert_numeral(value, kind, roman::form::strict) : conversion{fault::not_a_value};
        if (c.why == fault::none && capitals && letters >= how.min_length) {
            char decimal[max_decimal];
            const auto w = std::to_chars(decimal, decimal + sizeof decimal, c.value);
            put(out, decimal, static_cast<std::size_t>(w.ptr - decimal));
            return;
        }
    }
    put(out, word, size);
}

} // namespace

conversion_result convert_text(byte_source source, const settings &how, output_buffer &out)
{
    static char in[1 << 16];
    static_assert(sizeof in > 4 * max_word);
    conversion_result result;
    std::size_t held = 0;   // a word (or a character) that may go on, at in[0]
    bool long_word = false; // inside a word too long to be a numeral
    for (;;) {
        if (source.may_wait)
            flush(out);
        const ssize_t got = read_some(source, in + held, sizeof in - held);
        if (got < 0) {
            put(out, in, held);
            result.read_error = errno;
            return result;
        }
        const bool at_end = got == 0;
        const char *const end = in + held + static_cast<std::size_t>(got);
        // Where a character is cut by the end of what has been read, the
        // scan stops short of it, unless the input ends there.
        const auto size_at = [&](const char *p) {
            const int size = word_char_at(p, end).size;
            return size == cut_short && at_end ? 0 : size;
        };
        const char *p = in;
        while (p < end) {
            const int first = size_at(p);
            if (first == cut_short)
                break;
            const char *q = p;
            if (long_word || first == 0) { // a run of other bytes, or the rest of a long word
                const bool letters = long_word;
                while (q < end) {
                    const int size = size_at(q);
                    if (size == cut_short || (size > 0) != letters)
                        break;
                    q += letters ? size : 1;
                }
                put(out, p, static_cast<std::size_t>(q - p));
                const bool cut = q < end && size_at(q) == cut_short;
                long_word = letters && (q == end || cut);
                p = q;
                if (cut)
                    break;
                continue;
            }
            int size = 0;
            while (q < end && (size = size_at(q)) > 0)
                q += size;
            if ((q == end || size == cut_short) && !at_end) { // the word may go on in the next read
                if (static_cast<std::size_t>(q - p) > 3 * max_word) {
                    put(out, p, static_cast<std::size_t>(q - p));
                    long_word = true;
                    p = q;
                }
                break;
            }
            put_word(p, static_cast<std::size_t>(q - p), how, out);
            p = q;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(in, p, held);
        if (at_end || out.error != 0)
            return result;
    }
}

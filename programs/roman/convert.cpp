#include "convert.hpp"

#include "common/messages.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace {

// Appends what write(first, last) writes in [first, last), at most most
// bytes, and the terminator: in place, in out's storage.
template <class Write>
[[gnu::always_inline]] inline void put_result(output_buffer &out, std::size_t most, char terminator, Write write)
{
    char *const first = room_for(out, most + 1);
    char *const end = write(first, first + most);
    *end = terminator;
    out.size += static_cast<std::size_t>(end + 1 - first);
}

// "roman: line N: 'VALUE': reason" on standard error (without the line for
// a command-line value, without the value for an empty line), after what
// standard output holds, so that a terminal shows both in order.
void report(output_buffer &out, unsigned long long line, std::string_view value, bool show_value,
            std::string_view reason)
{
    flush(out);
    char number[32] = "";
    if (line > 0) {
        std::memcpy(number, "line ", 5);
        char *const end = std::to_chars(number + 5, number + sizeof number - 2, line).ptr;
        std::memcpy(end, ": ", 3);
    }
    if (!show_value) {
        write_message({"roman: ", number, reason});
        return;
    }
    const escaped shown(value, true);
    write_message({"roman: ", number, shown.view(), ": ", reason});
}

// A value that cannot be converted: said (but for ignore), and but for abort
// the item itself in its place.
bool invalid(std::string_view item, unsigned long long line, std::string_view value, std::string_view reason,
             const settings &how, output_buffer &out)
{
    if (how.invalid != invalid_mode::ignore)
        report(out, line, value, !(line > 0 && value.empty()), reason);
    if (how.invalid != invalid_mode::abort) {
        put(out, item.data(), item.size());
        put(out, &how.terminator, 1);
    }
    return false;
}

// Tests of a byte, and of every byte of a value. Loops, not
// find_first_not_of(), which calls memchr() for every byte.
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// I V X L C D M in either case: the library's digit table.
bool is_numeral_letter(char c)
{
    return roman::detail::roman_digit_value(c) != 0;
}

template <class Test>
bool all_of(std::string_view value, Test test)
{
    for (const char c : value)
        if (!test(c))
            return false;
    return true;
}

bool is_decimal(std::string_view value)
{
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    return !value.empty() && all_of(value, is_digit);
}

bool is_negative_number(std::string_view value)
{
    return value.size() > 1 && value.front() == '-' && is_decimal(value.substr(1)) && value[1] != '+';
}

bool is_numeral(std::string_view value)
{
    return !value.empty() && all_of(value, is_numeral_letter);
}

// A line without the blanks around it and a carriage return at its end.
std::string_view trim(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    while (!line.empty() && is_blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && is_blank(line.back()))
        line.remove_suffix(1);
    return line;
}

// The bytes of the word character at p, an ASCII letter or a Number Forms
// character (U+2160 to U+2188) in UTF-8: 0 for none, and more_needed where
// the bytes before end may begin one.
constexpr int more_needed = -1;

int word_char_size(const char *p, const char *end)
{
    const auto lead = static_cast<unsigned char>(*p);
    if ((lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z'))
        return 1;
    if (lead != 0xE2)
        return 0;
    if (end - p < 2)
        return more_needed;
    const auto second = static_cast<unsigned char>(p[1]);
    if (second != 0x85 && second != 0x86)
        return 0;
    if (end - p < 3)
        return more_needed;
    const auto third = static_cast<unsigned char>(p[2]);
    return (second == 0x85 && third >= 0xA0 && third <= 0xBF) || (second == 0x86 && third >= 0x80 && third <= 0x88)
               ? 3
               : 0;
}

// Whether the word character of size bytes at p is a capital: A to Z, or
// a Number Forms capital (not U+2170 to U+217F).
bool is_capital(const char *p, int size)
{
    if (size == 1)
        return *p >= 'A' && *p <= 'Z';
    return !(static_cast<unsigned char>(p[1]) == 0x85 && static_cast<unsigned char>(p[2]) >= 0xB0);
}

// The longest word that --text may replace, the numeral of max_value, and
// the longest numeral of a value up to it; the longest decimal of such a
// value.
constexpr std::size_t max_word = roman::max_length_to_3999 + max_value / 1000;
constexpr std::size_t max_numeral = max_word;
constexpr std::size_t max_decimal = 7;

// The results of a value, 1 to max_value. In line, as is the quick path
// through convert() that writes them: in the loop over the lines, their
// calls cost as much as their work.
[[gnu::always_inline]] inline void put_numeral(long long number, const settings &how, output_buffer &out)
{
    const roman::spelling spelling{how.letters, how.letters_from, how.concise};
    put_result(out, max_numeral, how.terminator,
               [&](char *first, char *last) { return roman::to_chars(first, last, number, spelling).ptr; });
}

[[gnu::always_inline]] inline void put_decimal(long long number, const settings &how, output_buffer &out)
{
    put_result(out, max_decimal, how.terminator,
               [&](char *first, char *last) { return std::to_chars(first, last, number).ptr; });
}

// A word of --text: its value where it is a canonical numeral in capitals of
// at least min_length letters, worth up to max_value; as it stands otherwise.
void put_word(const char *word, std::size_t size, const settings &how, output_buffer &out)
{
    if (size <= max_word) {
        bool capitals = true, ascii = true;
        std::size_t letters = 0;
        for (std::size_t i = 0; i < size;) {
            const int char_size = word_char_size(word + i, word + size);
            capitals &= is_capital(word + i, char_size);
            ascii &= char_size == 1;
            if (char_size == 3) {
                long count = 0; // the letters a single character stands for
                const auto r = roman::from_chars(word + i, word + i + 3, count, roman::form::lenient,
                                                 roman::script::unicode);
                letters += r.ec == std::errc{} ? static_cast<std::size_t>(r.ptr - (word + i)) / 3 *
                                                     roman::numeral_size(count)
                                               : 1;
            } else {
                ++letters;
            }
            i += static_cast<std::size_t>(char_size);
        }
        long long value = 0;
        const auto r = roman::from_chars(word, word + size, value, roman::form::strict,
                                         ascii ? roman::script::ascii : roman::script::unicode);
        if (capitals && letters >= how.min_length && r.ec == std::errc{} && r.ptr == word + size &&
            value <= max_value) {
            char decimal[24];
            const auto w = std::to_chars(decimal, decimal + sizeof decimal, value);
            put(out, decimal, static_cast<std::size_t>(w.ptr - decimal));
            return;
        }
    }
    put(out, word, size);
}

// The value of a number of digits alone, short enough for max_value; 0 for
// anything else.
long long short_decimal(std::string_view value)
{
    if (value.size() > max_decimal)
        return 0;
    long long number = 0;
    for (const char c : value) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
        if (digit > 9)
            return 0;
        number = number * 10 + digit;
    }
    return number;
}

// What nearly every value is, converted in one pass: a number of digits
// alone, or a numeral of ASCII letters alone, from 1 to max_value. False,
// with nothing written, for anything else, which the long way takes to the
// same results. Kept apart from the long way, whose frame and checks every
// value would otherwise pay for.
[[gnu::always_inline]] inline bool converted_at_once(std::string_view value, const settings &how,
                                                     output_buffer &out)
{
    if (value.empty())
        return false;
    if (is_digit(value.front())) {
        const long long number = short_decimal(value);
        if (number < 1 || number > max_value)
            return false;
        put_numeral(number, how, out);
        return true;
    }
    if (!is_numeral_letter(value.front()))
        return false;
    long long number = 0;
    const char *const last = value.data() + value.size();
    const auto r = roman::from_chars(value.data(), last, number, how.reading);
    if (r.ptr != last || r.ec != std::errc{} || number < 1 || number > max_value)
        return false;
    put_decimal(number, how, out);
    return true;
}

// Every other value, and every value that cannot be converted.
[[gnu::noinline]] bool convert_the_long_way(std::string_view item, unsigned long long line, std::string_view value,
                                            const settings &how, output_buffer &out)
{
    const char *first = value.data();
    const char *last = first + value.size();
    if (value.empty())
        return invalid(item, line, value, line > 0 ? "empty line" : "not a number or a Roman numeral", how, out);
    if (is_decimal(value)) {
        unsigned long long number = 0;
        const auto r = std::from_chars(first + (value.front() == '+'), last, number);
        if (r.ec == std::errc{} && number == 0)
            return invalid(item, line, value, "no Roman numeral below 1", how, out);
        if (r.ec != std::errc{} || number > static_cast<unsigned long long>(max_value))
            return invalid(item, line, value, "too large (at most 1000000)", how, out);
        put_numeral(static_cast<long long>(number), how, out);
        return true;
    }
    if (is_negative_number(value))
        return invalid(item, line, value, "no Roman numeral below 1", how, out);
    // Numerals in Number Forms are read too; ASCII ones as they always were.
    const bool ascii = is_numeral(value);
    const roman::script letters_from = ascii ? roman::script::ascii : roman::script::unicode;
    if (!ascii) {
        long long lenient = 0;
        const auto l = roman::from_chars(first, last, lenient, roman::form::lenient, letters_from);
        if (l.ec == std::errc::invalid_argument || l.ptr != last)
            return invalid(item, line, value, "not a number or a Roman numeral", how, out);
    }
    long long number = 0;
    const auto r = roman::from_chars(first, last, number, how.reading, letters_from);
    if (r.ec == std::errc::invalid_argument) {
        long long lenient = 0;
        const auto l = roman::from_chars(first, last, lenient, roman::form::lenient, letters_from);
        std::string reason = "not a canonical numeral";
        if (l.ec == std::errc{} && lenient <= max_value)
            reason += " (--lenient reads it as " + std::to_string(lenient) + ")";
        return invalid(item, line, value, reason, how, out);
    }
    if (r.ec != std::errc{} || number > max_value)
        return invalid(item, line, value, "too large (at most 1000000)", how, out);
    put_decimal(number, how, out);
    return true;
}

// What convert() does, in line in the loop over the lines.
[[gnu::always_inline]] inline bool convert_item(std::string_view item, unsigned long long line, const settings &how,
                                                output_buffer &out)
{
    const std::string_view value = line > 0 ? trim(item) : item;
    return converted_at_once(value, how, out) || convert_the_long_way(item, line, value, how, out);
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
        if (at_end && held > 0 && !skipping && // a last item without its terminator
            !convert(std::string_view(in + start, held), ++line, how, out)) {
            result.all_converted = false;
            result.aborted = !echo;
        }
        if (at_end && skipping && echo)
            put(out, &how.terminator, 1);
        if (at_end || result.aborted || out.error != 0)
            return result;
        if (start == 0 && held == sizeof in) { // no terminator in a whole buffer
            if (!skipping) {
                ++line;
                if (how.invalid != invalid_mode::ignore)
                    report(out, line, {}, false, "line too long");
                result.all_converted = false;
                result.aborted = !echo;
                if (result.aborted)
                    return result;
            }
            if (echo)
                put(out, in, held);
            skipping = true;
            held = 0;
        } else {
            std::memmove(in, in + start, held);
        }
    }
}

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
            const int size = word_char_size(p, end);
            return size == more_needed && at_end ? 0 : size;
        };
        const char *p = in;
        while (p < end) {
            const int first = size_at(p);
            if (first == more_needed)
                break;
            const char *q = p;
            if (long_word || first == 0) { // a run of other bytes, or the rest of a long word
                const bool letters = long_word;
                while (q < end) {
                    const int size = size_at(q);
                    if (size == more_needed || (size > 0) != letters)
                        break;
                    q += letters ? size : 1;
                }
                put(out, p, static_cast<std::size_t>(q - p));
                const bool cut = q < end && size_at(q) == more_needed;
                long_word = letters && (q == end || cut);
                p = q;
                if (cut)
                    break;
                continue;
            }
            int size = 0;
            while (q < end && (size = size_at(q)) > 0)
                q += size;
            if ((q == end || size == more_needed) && !at_end) { // the word may go on in the next read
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

// The yardstick of the roman command's speed: the simplest converter driven
// by tables. It reads and writes in blocks; a line of digits becomes its
// numeral, looked up in a table of the numerals of 0 to 3999, and any other
// line the sum of its letters' values, less each one before a greater one.
// It checks nothing: it is meant for what tests/make_values.py writes.
#include "common/io.hpp"

#include <romtol/roman.hpp>

#include <unistd.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string>

int main()
{
    // Each numeral with its line feed.
    std::array<std::string, 4000> numerals;
    for (int n = 1; n < 4000; ++n) {
        char text[roman::max_length_to_3999 + 1];
        char *end = roman::to_chars(text, text + sizeof text - 1, n).ptr;
        *end++ = '\n';
        numerals[static_cast<std::size_t>(n)].assign(text, end);
    }
    const auto letter_value = [](char c) { return roman::detail::roman_digit_value(c); };

    static char storage[1 << 16];
    output_buffer out{fd_sink(STDOUT_FILENO), storage, sizeof storage};
    const byte_source in = fd_source(STDIN_FILENO);
    static char input[1 << 16];
    std::size_t held = 0;
    for (;;) {
        const ssize_t got = read_some(in, input + held, sizeof input - held);
        if (got < 0)
            return 1;
        const char *p = input;
        const char *const end = input + held + got;
        for (const char *line_feed; (line_feed = static_cast<const char *>(std::memchr(p, '\n', end - p)));
             p = line_feed + 1) {
            if (*p >= '0' && *p <= '9') {
                unsigned n = 0;
                for (const char *q = p; q != line_feed; ++q)
                    n = n * 10 + static_cast<unsigned>(*q - '0');
                const std::string &numeral = numerals[n % 4000];
                put(out, numeral.data(), numeral.size());
                continue;
            }
            int value = 0;
            for (const char *q = p; q != line_feed; ++q) {
                const int digit = letter_value(*q);
                value += q + 1 != line_feed && digit < letter_value(q[1]) ? -digit : digit;
            }
            char text[16];
            char *text_end = std::to_chars(text, text + sizeof text, value).ptr;
            *text_end++ = '\n';
            put(out, text, static_cast<std::size_t>(text_end - text));
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(input, p, held);
        if (got == 0)
            break;
    }
    return flush(out) ? 0 : 1;
}

// The yardstick of the roman command's speed: the simplest fast converter
// driven by a table. It reads in blocks of 64 KiB with read(2) and writes in
// blocks of 1 MiB with write(2); a line of digits becomes its numeral, one
// copy of 16 bytes from a table of the numerals of 1 to 3999 with their line
// feeds, and any other line the sum of its letters' values, less each one
// before a greater one. It checks nothing: it is meant for what
// tests/make_values.py writes.
#include <romtol/roman.hpp>

#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstring>

namespace {

// MMMDCCCLXXXVIII, the longest, has 15 letters: with its line feed, 16.
struct table_entry {
    char bytes[16];
};

table_entry numerals[4000];
unsigned char lengths[4000]; // with the line feed

char input[1 << 16];
char output[1 << 20];
std::size_t output_size = 0;

bool write_output()
{
    for (const char *p = output; p != output + output_size;) {
        const ssize_t written = write(STDOUT_FILENO, p, static_cast<std::size_t>(output + output_size - p));
        if (written <= 0)
            return false;
        p += written;
    }
    output_size = 0;
    return true;
}

int letter_value(char c)
{
    return roman::detail::roman_digit_value(c);
}

} // namespace

int main()
{
    for (int n = 1; n < 4000; ++n) {
        char *const first = numerals[n].bytes;
        char *const end = roman::to_chars(first, first + sizeof numerals[n].bytes - 1, n).ptr;
        *end = '\n';
        lengths[n] = static_cast<unsigned char>(end + 1 - first);
    }

    std::size_t held = 0;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, input + held, sizeof input - held);
        if (got < 0)
            return 1;
        const char *p = input;
        const char *const end = input + held + got;
        for (const char *line_feed; (line_feed = static_cast<const char *>(std::memchr(p, '\n', end - p)));
             p = line_feed + 1) {
            // Room for the longest result, a numeral's 16 bytes or a number's.
            if (sizeof output - output_size < 16 && !write_output())
                return 1;
            if (*p >= '0' && *p <= '9') {
                unsigned n = 0;
                for (const char *q = p; q != line_feed; ++q)
                    n = n * 10 + static_cast<unsigned>(*q - '0');
                n %= 4000;
                std::memcpy(output + output_size, numerals[n].bytes, 16);
                output_size += lengths[n];
                continue;
            }
            int value = 0;
            for (const char *q = p; q != line_feed; ++q) {
                const int digit = letter_value(*q);
                value += q + 1 != line_feed && digit < letter_value(q[1]) ? -digit : digit;
            }
            char *const first = output + output_size;
            char *const text_end = std::to_chars(first, first + 15, value).ptr;
            *text_end = '\n';
            output_size += static_cast<std::size_t>(text_end + 1 - first);
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(input, p, held);
        if (got == 0)
            break;
    }
    return write_output() ? 0 : 1;
}

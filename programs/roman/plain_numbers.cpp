/*
 * Turns a run of short decimal lines into numerals straight in the output buffer's storage.
 * takes_plain_numbers() must hold first, as the loop takes the line feed, the classic spelling and
 * the room for granted; the returned pointer is where other code goes on.
 */
#include "plain_numbers.hpp"

#include <cstddef>

namespace {

// The longest numeral of 1 to 9999, MMMMMMMMMDCCCLXXXVIII, with its line
// feed.
constexpr std::size_t most_bytes = 9 + 12 + 1;

} // namespace

bool takes_plain_numbers(const settings &how, const output_buffer &out)
{
    // With less capacity than most_bytes, last in convert_plain_numbers() would lie before the
    // storage.
    return how.terminator == '\n' && how.letters_from == roman::script::ascii && how.concise == 0 &&
           how.large == roman::large_numbers::m_runs && out.capacity >= most_bytes;
}

// Flattened, so that builds at -O2 take the writer in line too.
[[gnu::flatten]] const char *convert_plain_numbers(const char *p, const char *end, roman::letter_case letters,
                                                   output_buffer &out, unsigned long long &line)
{
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
    char *to = out.data + out.size;
    char *const last = out.data + out.capacity - most_bytes;
    unsigned long long count = 0;
    // More than 4 bytes left keep p[length] before end even after four digits.
    for (; end - p > 4; ++count) {
        unsigned number = digit(p[0]);
        // Unsigned: a leading 0 wraps round to a huge number and stops the loop as a letter does.
        if (number - 1 > 8)
            break;
        unsigned length = 1;
        for (unsigned d; length != 4 && (d = digit(p[length])) <= 9; ++length)
            number = number * 10 + d;
        if (p[length] != '\n')
            break;
        if (to > last) [[unlikely]] {
            out.size = static_cast<std::size_t>(to - out.data);
            if (!flush(out))
                break;
            to = out.data;
        }
        to = roman::to_chars(to, to + most_bytes - 1, number, letters).ptr;
        *to++ = '\n';
        p += length + 1;
    }
    out.size = static_cast<std::size_t>(to - out.data);
    line += count;
    return p;
}

#include "plain_lines.hpp"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

// The longest result of a plain line with its terminator: the numeral of
// 9999, MMMMMMMMMDCCCLXXXVIII; a number has 7 digits at most.
constexpr std::size_t most_bytes = 9 + 12 + 1;

} // namespace

plain_settings plain_settings_of(const settings &how)
{
    const bool classic = how.letters_from == roman::script::ascii && how.concise == 0 &&
                         how.large == roman::large_numbers::m_runs;
    return {classic, how.letters, how.reading, how.max, how.terminator};
}

// Flattened, so that builds at -O2 take the writer and the reader in line
// too.
[[gnu::flatten]] const char *convert_plain_lines(const char *p, const char *end, const plain_settings &how,
                                                 output_buffer &out, unsigned long long &line)
{
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
    if (out.capacity < most_bytes) // no room to write in place: each line through convert()
        return p;
    const roman::letter_case letters = how.letters;
    const roman::form reading = how.reading;
    const long long max = how.max;
    const char terminator = how.terminator;
    const bool numbers = how.numbers;
    char *to = out.data + out.size;
    char *const last = out.data + out.capacity - most_bytes;
    unsigned long long count = 0;
    for (; end - p > 4; ++count) {
        if (to > last) [[unlikely]] {
            out.size = static_cast<std::size_t>(to - out.data);
            if (!flush(out))
                break;
            to = out.data;
        }
        if (unsigned number = digit(p[0]); number <= 9) {
            if (number == 0 || !numbers)
                break;
            unsigned length = 1;
            for (unsigned d; length != 4 && (d = digit(p[length])) <= 9; ++length)
                number = number * 10 + d;
            if (p[length] != terminator)
                break;
            to = roman::to_chars(to, to + most_bytes - 1, number, letters).ptr;
            *to++ = terminator;
            p += length + 1;
            continue;
        }
        long long value = 0;
        const auto r = roman::from_chars(p, end, value, reading);
        if (r.ec != std::errc{} || r.ptr == end || *r.ptr != terminator || value > max)
            break;
        to = std::to_chars(to, to + most_bytes - 1, static_cast<unsigned long>(value)).ptr;
        *to++ = terminator;
        p = r.ptr + 1;
    }
    out.size = static_cast<std::size_t>(to - out.data);
    line += count;
    return p;
}

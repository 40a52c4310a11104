#include "plain_lines.hpp"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

// The longest result of a plain line with its terminator: the numeral of
// 9999, MMMMMMMMMDCCCLXXXVIII; a number has 7 digits at most.
constexpr std::size_t most_bytes = 9 + 12 + 1;
static_assert(most_bytes >= 16, "room for copy_plain_tail_padded()'s move of 16 bytes");

// Where the results go: into out's storage up to last, past which out is
// flushed; and how many lines they are.
struct plain_output {
    output_buffer &out;
    char *to;
    char *last;
    unsigned long long count = 0;
};

// Room for one more result; false once the output has failed.
[[gnu::always_inline]] inline bool make_room(plain_output &o)
{
    if (o.to <= o.last) [[likely]]
        return true;
    o.out.size = static_cast<std::size_t>(o.to - o.out.data);
    if (!flush(o.out))
        return false;
    o.to = o.out.data;
    return true;
}

// The numbers from p on, each a loop of its own as they come in runs: the
// lines' lengths, which vary, then go unchecked by other kinds.
[[gnu::always_inline]] inline const char *convert_numbers(const char *p, const char *end, roman::letter_case letters,
                                                          char terminator, plain_output &o)
{
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
    const char fold = letters == roman::letter_case::lower ? 'a' - 'A' : 0;
    for (; end - p > 4; ++o.count) {
        unsigned number = digit(p[0]);
        if (number - 1 > 8)
            break;
        // The next three bytes in turn, unrolled at -O2 too: as a loop,
        // its count cost more than its work.
        unsigned length = 1;
        if (const unsigned d = digit(p[1]); d <= 9) {
            number = number * 10 + d;
            length = 2;
            if (const unsigned e = digit(p[2]); e <= 9) {
                number = number * 10 + e;
                length = 3;
                if (const unsigned f = digit(p[3]); f <= 9) {
                    number = number * 10 + f;
                    length = 4;
                }
            }
        }
        if (p[length] != terminator || !make_room(o))
            break;
        // Below 4000, with the buffer's room past the last result, the
        // numeral in one move of 16 bytes (at -O3, two million numbers took
        // 0.58 of their time by a copy of the numeral's size); MMMM and on
        // through to_chars().
        if (number < 4000)
            o.to = roman::detail::copy_plain_tail_padded(o.to, roman::detail::plain_tail_below_4000(number), fold);
        else
            o.to = roman::to_chars(o.to, o.to + most_bytes - 1, number, letters).ptr;
        *o.to++ = terminator;
        p += length + 1;
    }
    return p;
}

[[gnu::always_inline]] inline const char *convert_numerals(const char *p, const char *end, roman::form reading,
                                                           long long max, char terminator, plain_output &o)
{
    for (; end - p > 4; ++o.count) {
        long long value = 0;
        const auto r = roman::from_chars(p, end, value, reading);
        if (r.ec != std::errc{} || r.ptr == end || *r.ptr != terminator || value > max || !make_room(o))
            break;
        o.to = std::to_chars(o.to, o.to + most_bytes - 1, static_cast<unsigned long>(value)).ptr;
        *o.to++ = terminator;
        p = r.ptr + 1;
    }
    return p;
}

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
    if (out.capacity < most_bytes) // no room to write in place: each line through convert()
        return p;
    const plain_settings plain = how;
    plain_output o{out, out.data + out.size, out.data + out.capacity - most_bytes};
    for (const char *from = nullptr; p != from && out.error == 0;) {
        from = p;
        if (plain.numbers)
            p = convert_numbers(p, end, plain.letters, plain.terminator, o);
        p = convert_numerals(p, end, plain.reading, plain.max, plain.terminator, o);
    }
    out.size = static_cast<std::size_t>(o.to - out.data);
    line += o.count;
    return p;
}

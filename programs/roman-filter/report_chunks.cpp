#include "report_chunks.hpp"

#include "scan_padded.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// Built with ROMTOL_LOOP_FOR_SSSE3, this file defines report_chunks_ssse3(),
// whose loop (the functions marked ROMTOL_LOOP_TARGET, all in the unnamed
// namespace) is built for SSSE3; see scan_padded.hpp.
#ifdef ROMTOL_LOOP_FOR_SSSE3
#define ROMTOL_REPORT_CHUNKS report_chunks_ssse3
#else
#define ROMTOL_REPORT_CHUNKS report_chunks
#endif

namespace report_tables {

// The decimal digits of the values a line mostly holds, ready to copy: the
// text in the first bytes, its length in the last. One table for both
// builds of the loop, which is why it is not in the unnamed namespace.
inline constexpr unsigned tabled_values = 10000;
struct decimal {
    char text[7];
    unsigned char length;
};

constexpr std::array<decimal, tabled_values> make_decimals()
{
    std::array<decimal, tabled_values> decimals{};
    for (unsigned value = 0; value < tabled_values; ++value) {
        decimal &d = decimals[value];
        d.length = static_cast<unsigned char>(1 + (value >= 10) + (value >= 100) + (value >= 1000));
        for (unsigned i = d.length, rest = value; i-- > 0; rest /= 10)
            d.text[i] = static_cast<char>('0' + rest % 10);
    }
    return decimals;
}
inline constexpr std::array<decimal, tabled_values> decimals = make_decimals();

} // namespace report_tables

namespace {

using report_tables::decimal;
using report_tables::decimals;
using report_tables::tabled_values;

// The fixed parts of a report, each padded to the 16 bytes that are copied.
constexpr char label[16] = "romtol():  ";          // 11 bytes
constexpr char arrow[16] = " -> ";                 // 4
constexpr char remainder_label[16] = "\tRemainder = ["; // 14
constexpr char close[16] = "]\n";                  // 2

char *copy_fixed(char *out, const char *from, std::size_t kept)
{
    std::memcpy(out, from, copy_size);
    return out + kept;
}

char *copy_part(char *out, const char (&part)[16], std::size_t kept)
{
    std::memcpy(out, part, sizeof part);
    return out + kept;
}

// The decimal digits of value (up to 24000): 8 bytes may be stored.
char *write_decimal(char *out, unsigned value)
{
    if (value < tabled_values) [[likely]] {
        const decimal &d = decimals[value];
        std::memcpy(out, &d, sizeof d);
        return out + d.length;
    }
    // 10000 to 24000: the ten thousands, then four digits, zeros and all.
    out[0] = static_cast<char>('0' + value / 10000);
    for (unsigned i = 4, rest = value % 10000; i > 0; --i, rest /= 10)
        out[i] = static_cast<char>('0' + rest % 10);
    return out + 5;
}

// A bit for each of the max_line bytes at a chunk's start that is a line
// feed, a NUL, or white space (of the "C" locale, which is what isspace()
// takes in roman-filter: it never sets a locale). Where a block of input
// holds no NUL, which is nearly always, nul is left 0 unlooked-at; blanks past
// the first 16 bytes are only looked for when those are all blank.
struct byte_classes {
    std::uint32_t line_feed;
    std::uint32_t nul;
    std::uint32_t space;
};

#ifdef ROMTOL_VECTOR_SCAN
inline std::uint32_t mask_of(__m128i is)
{
    return static_cast<std::uint32_t>(_mm_movemask_epi8(is));
}

inline __m128i is_space(__m128i bytes)
{
    return _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                        _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('\t' - 1)),
                                      _mm_cmpgt_epi8(_mm_set1_epi8('\r' + 1), bytes)));
}

// In two loads of 16 bytes: p has 32 bytes to read.
template <bool any_nul>
[[gnu::always_inline]] inline byte_classes classify(const char *p)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16));
    const __m128i line_feed = _mm_set1_epi8('\n');
    byte_classes c{mask_of(_mm_cmpeq_epi8(low, line_feed)) | mask_of(_mm_cmpeq_epi8(high, line_feed)) << 16,
                   0, mask_of(is_space(low))};
    if constexpr (any_nul)
        c.nul = mask_of(_mm_cmpeq_epi8(low, _mm_setzero_si128())) |
                mask_of(_mm_cmpeq_epi8(high, _mm_setzero_si128())) << 16;
    if (c.space == 0xffff) [[unlikely]]
        c.space |= mask_of(is_space(high)) << 16;
    return c;
}
#else
template <bool any_nul>
[[gnu::always_inline]] inline byte_classes classify(const char *p)
{
    byte_classes c{0, 0, 0};
    for (unsigned i = 0; i < max_line; ++i) {
        const auto byte = static_cast<unsigned char>(p[i]);
        c.line_feed |= std::uint32_t{byte == '\n'} << i;
        c.nul |= std::uint32_t{any_nul && byte == '\0'} << i;
        c.space |= std::uint32_t{byte == ' ' || (byte >= '\t' && byte <= '\r')} << i;
    }
    return c;
}
#endif

struct chunk {
    unsigned text;   // bytes before the line feed or the first NUL
    unsigned size;   // bytes the chunk takes, its line feed included; 0: not whole yet
    unsigned blanks; // white space at the start of the text
};

// The chunk at p, of which available bytes are input; p has input_slack
// bytes to read. With max_line bytes or more, it is whole whatever they are;
// with fewer, when a line feed is among them or the input ends there.
// Inlined, as format_report(), classify() and the scanner are: called, they
// pass their results through memory, in stores that the loads after them
// must wait for.
template <bool any_nul>
[[gnu::always_inline]] inline chunk cut(const char *p, std::size_t available, bool at_end)
{
    byte_classes c = classify<any_nul>(p);
    unsigned limit = max_line;
    if (available < max_line) [[unlikely]] {
        const std::uint32_t input = (1u << available) - 1;
        c = {c.line_feed & input, c.nul & input, c.space & input};
        if (c.line_feed == 0 && !at_end)
            return {0, 0, 0};
        limit = static_cast<unsigned>(available);
    }
    const auto line_feed = trailing_zeros(c.line_feed | 1u << limit);
    const auto text = trailing_zeros(c.line_feed | c.nul | 1u << limit);
    const unsigned blanks = trailing_zeros_up_to(~c.space, text, max_line);
    return {text, line_feed + (line_feed < limit), blanks};
}

// Writes the report of a chunk whose text (up to its line feed or first NUL)
// is length bytes at text, the first blanks of them white space; text has
// input_slack bytes to read after it, and out room for max_report and
// output_slack bytes.
ROMTOL_LOOP_TARGET [[gnu::always_inline]] inline char *format_report(const char *text, unsigned length,
                                                                     unsigned blanks, char *out)
{
    const auto numeral = scan_padded<long>(text + blanks, text + length);
    const auto consumed = static_cast<unsigned>(numeral.ptr - text);

    out = copy_part(out, label, 11);
    out = copy_fixed(out, text, length);
    out = copy_part(out, arrow, 4);
    out = write_decimal(out, static_cast<unsigned>(numeral.value));
    out = copy_part(out, remainder_label, 14);
    out = copy_fixed(out, numeral.ptr, length - consumed);
    return copy_part(out, close, 2);
}

// report_chunks() for input with or without a NUL. Out of line, and where
// it starts aligned: inlined into the loop around it, its speed moved by a
// tenth with every change there.
template <bool any_nul>
ROMTOL_LOOP_TARGET [[gnu::noinline, gnu::aligned(64)]] progress report_from(const char *p, const char *end,
                                                                            bool at_end, char *reports,
                                                                            const char *full)
{
    while (p != end) {
        const chunk c = cut<any_nul>(p, static_cast<std::size_t>(end - p), at_end);
        if (c.size == 0)
            break;
        if (reports > full)
            return {p, reports, true};
        reports = format_report(p, c.text, c.blanks, reports);
        p += c.size;
    }
    return {p, reports, false};
}

} // namespace

progress ROMTOL_REPORT_CHUNKS(const char *p, const char *end, bool at_end, bool any_nul, char *reports,
                              const char *full)
{
    return any_nul ? report_from<true>(p, end, at_end, reports, full)
                   : report_from<false>(p, end, at_end, reports, full);
}

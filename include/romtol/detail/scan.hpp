// The scanner: the one loop that values a run of Roman digits, for the
// lenient and the strict reading alike, in any script that the reading
// tables describe.
#ifndef ROMTOL_DETAIL_SCAN_HPP
#define ROMTOL_DETAIL_SCAN_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/integer.hpp>

#include <bit>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace roman::detail {

template <class T>
struct scan_result {
    const char *ptr;   // first byte not consumed
    T value;           // value of the digits consumed, when it fits in T
    bool out_of_range; // the value does not fit in T
    bool malformed;    // strict, or marks that are not well formed; ptr is then where that showed
};

// How many of the bytes from p on are M or m, up to last. Numerals of large
// values are mostly M, and the strict reading takes their run eight bytes at
// a time rather than a state step a letter.
template <class Sentinel>
constexpr std::size_t top_letter_run(const char *p, Sentinel last) noexcept
{
    const char *const first = p;
    if constexpr (std::same_as<Sentinel, const char *>) {
        if (!std::is_constant_evaluated()) {
            constexpr std::uint64_t ones = 0x0101010101010101u;
            for (; last - p >= 8; p += 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                // 0 in the bytes that are M or m (m is M with the bit of the small letters).
                if (const std::uint64_t other = (word | ones * ('a' - 'A')) ^ (ones * 'm'); other != 0) {
                    const int bits = std::endian::native == std::endian::little ? std::countr_zero(other)
                                                                                : std::countl_zero(other);
                    return static_cast<std::size_t>(p - first) + static_cast<unsigned>(bits) / 8;
                }
            }
        }
    }
    while (p != last && (*p | ('a' - 'A')) == 'm')
        ++p;
    return static_cast<std::size_t>(p - first);
}

template <class T, class Sentinel>
constexpr scan_result<T> strict_scan_from_top_run(const char *p, Sentinel last, T total, bool out_of_range) noexcept;

// Reads the run of digits of Script (ascii_script, or unicode_script of
// unicode.hpp) that starts at first and ends at last or at the first
// character that is no digit (NUL included). Each letter counts negative
// when the letter after it is strictly greater, positive otherwise; a
// ligature (Ⅻ) counts as its letters, in one step. The total is the value of
// the letters read so far: it never falls, so the first step that does not
// fit in T is the overflow. The strict scan also follows the characters
// through the states of a canonical numeral and stops at the first that no
// canonical numeral could have there. total and pending carry on a scan that
// stopped before the end of its run. A script with marks (marks.hpp) checks
// them in the lenient scan too; where an underscore closes a group of ASCII
// letters, values the group again, barred, from what it counted plain; and
// in the strict scan refuses a numeral that stops where none could end
// (after I̅ alone).
template <class T, bool strict = false, class Script = ascii_script, class Sentinel>
constexpr scan_result<T> scan(const char *first, Sentinel last, T total = 0, unsigned pending = 0) noexcept
{
    constexpr auto &tables = Script::tables;
    constexpr unsigned width = tables.width;
    constexpr T max = std::numeric_limits<T>::max();
    // Up to this total, a step cannot overflow (for a type narrower than the
    // greatest step, every step is checked).
    constexpr bool has_safe_range = as<std::uintmax_t>(max) > tables.largest_step;
    constexpr T safe_limit = has_safe_range ? as<T>(max - tables.largest_step) : T{0};
    constexpr bool marked = requires { Script::marked; };
    // A marked script's state is the start of its row of the tables.
    constexpr unsigned row = marked ? 1 : width;
    unsigned state = marked ? width * strict_start : strict_start;
    bool out_of_range = false;
    const char *p = first;
    // Adds the step of a character to total. In the safe range a step fits in
    // T, and T's own arithmetic is the fastest; near the maximum the sum is
    // taken without sign. A lambda over the loop's own variables, not a
    // function of values: g++ would keep each constant-evaluated call by its
    // arguments (see read_char below).
    const auto add_step = [&](unsigned step) {
        if (has_safe_range && total <= safe_limit) [[likely]]
            total = as<T>(total + as<T>(step));
        else if (out_of_range || step > as<std::uintmax_t>(max - total))
            out_of_range = true;
        else
            total = as<T>(as<std::uintmax_t>(total) + step);
    };
    // The reading after the last character that is no letter (or at the
    // start): where a group of letters after it began.
    [[maybe_unused]] struct {
        const char *first;
        unsigned pending;
        T total;
    } group{first, pending, total};
    while (p != last) {
        if constexpr (requires { Script::plain_rank('I', 'I'); }) {
            // The common characters of a script with marks, plain letters
            // with no bar after them, cost what they cost in ASCII: no mark
            // to look for, no group to keep, and in the lenient scan no
            // state. The first of a run looks at the byte after it; the
            // others need not, as a bar over one of them, after a plain
            // letter, is malformed: the run ends there, and the scan with
            // it. Bytes, not pointers, are the arguments, for the constant
            // evaluation (see read_char below).
            const auto next = static_cast<unsigned char>(p + 1 != last ? p[1] : 0);
            if (unsigned rank = Script::plain_rank(static_cast<unsigned char>(*p), next); rank != 0) {
                do {
                    if constexpr (strict) {
                        state = tables.strict[state + rank];
                        if (state == strict_malformed)
                            return {p, total, out_of_range, true};
                    }
                    add_step(tables.step[width * pending + rank]);
                    pending = rank;
                    ++p;
                    // The strict loop g++ lays out straight only when told
                    // that the end of the text is the rare way out (at -O3,
                    // the strict reading of IV_VIII from 2.14 to 1.75 times
                    // the classic numeral's time per byte); the lenient
                    // loop, as it stands.
                    if constexpr (strict) {
                        if (p == last) [[unlikely]]
                            break;
                        rank = Script::plain_rank(static_cast<unsigned char>(*p), 0);
                    }
                } while (strict ? rank != 0
                                : p != last && (rank = Script::plain_rank(static_cast<unsigned char>(*p), 0)) != 0);
                if (p == last)
                    break;
                if (Script::bars_letter(p, last))
                    return {p - 1, total, out_of_range, true};
                if constexpr (!strict)
                    state = Script::lenient_after_plain(state);
                if constexpr (requires { Script::groups; }) {
                    if (Script::groups && *p == '_') {
                        // The letters of the group count 1000 times as
                        // much; and the barred letter before the group, if
                        // it is less than the first of them, counts negative
                        // (I̅ in I_V_, I̅V̅). The group counted at least its
                        // first letter, whose barred value pays for that.
                        if constexpr (strict)
                            state = tables.strict[state + Script::underscore];
                        else
                            state = tables.marks[state + Script::underscore];
                        if (state == strict_malformed || !Script::closes_group(group.first, p))
                            return {p, total, out_of_range, true};
                        if (!out_of_range) {
                            const unsigned first_rank = digits.rank[static_cast<unsigned char>(*group.first)];
                            const auto letters = as<std::uintmax_t>(total) - as<std::uintmax_t>(group.total);
                            const std::uintmax_t before =
                                first_rank + barred_ranks > group.pending ? 2u * rank_value(group.pending) : 0u;
                            const std::uintmax_t room = as<std::uintmax_t>(max) - as<std::uintmax_t>(group.total);
                            if (letters > std::numeric_limits<std::uintmax_t>::max() / 1000 ||
                                letters * 1000 - before > room)
                                out_of_range = true;
                            else
                                total = as<T>(as<std::uintmax_t>(group.total) + (letters * 1000 - before));
                        }
                        // It stands for no letter: the last of the group
                        // stays pending, barred.
                        pending += barred_ranks;
                        ++p;
                        group = {p, pending, total};
                        continue;
                    }
                }
            } else {
                // A run of barred letters (I̅V̅), or of the apostrophus's
                // marks, in the loop as the plain letters: read_char() would
                // be a call a character. Each starts a group after it; the
                // last one is the one that counts.
                if constexpr (requires { Script::barred_rank(p, last); }) {
                    if (rank = Script::barred_rank(p, last); rank != 0) {
                        do {
                            const unsigned column = Script::barred_column(rank);
                            if constexpr (strict)
                                state = tables.strict[state + column];
                            else
                                state = tables.marks[state + column];
                            if (state == strict_malformed)
                                return {p, total, out_of_range, true};
                            add_step(tables.step[width * pending + column]);
                            pending = rank + barred_ranks;
                            p += 3;
                        } while (p != last && (rank = Script::barred_rank(p, last)) != 0);
                        group = {p, pending, total};
                        continue;
                    }
                }
                if constexpr (requires { Script::read_apostrophus_at(std::declval<numeral_char &>(), p, last); }) {
                    numeral_char c{};
                    if (Script::read_apostrophus_at(c, p, last)) {
                        do {
                            if constexpr (strict)
                                state = tables.strict[state + c.column];
                            else
                                state = tables.marks[state + c.column];
                            if (state == strict_malformed)
                                return {p + c.bad, total, out_of_range, true};
                            add_step(tables.step[width * pending + c.column]);
                            pending = c.last_rank;
                            p += c.size;
                        } while (p != last && Script::read_apostrophus_at(c, p, last));
                        group = {p, pending, total};
                        continue;
                    }
                }
            }
        }
        // Read into the loop's own variable, not returned: g++ keeps the
        // result of each call of a constant evaluation by its arguments, and
        // a call a character with a new pointer each time made a long
        // numeral literal many times slower to compile.
        numeral_char c{};
        Script::read_char(c, p, last);
        const unsigned column = c.column;
        if (column == 0)
            break;
        if constexpr (strict || marked) {
            if constexpr (strict)
                state = tables.strict[row * state + column];
            else
                state = tables.marks[row * state + column];
            if constexpr (strict && std::same_as<Script, ascii_script>) {
                // One test for the two rare states, malformed and M on top
                // (past MMM, which the tables count), which no other step
                // leads to. On top, all read so far is M, and the run is
                // taken whole, 1000 each, as many as fit and past them out of
                // range, as step by step.
                static_assert(strict_malformed < strict_top && strict_start < strict_top);
                if (state <= strict_top) [[unlikely]] {
                    if (state == strict_malformed)
                        return {p, total, out_of_range, true};
                    // A tail call: a call that returned here would make
                    // every scan save the registers that it keeps across
                    // it, numerals to 3999 that never get here included.
                    return strict_scan_from_top_run(p, last, total, out_of_range);
                }
            } else if (state == strict_malformed) {
                return {p + c.bad, total, out_of_range, true};
            }
        }
        if constexpr (requires { Script::groups; })
            if (Script::groups && column == Script::underscore)
                return {p, total, out_of_range, true}; // after no run of ASCII letters
        add_step(tables.step[width * pending + column]);
        pending = c.last_rank;
        p += c.size;
        if constexpr (requires { Script::groups; })
            if (Script::groups && column > 7)
                group = {p, pending, total};
    }
    if constexpr (strict && marked)
        if (!tables.accepting[state / width])
            return {p, total, out_of_range, true};
    return {p, total, out_of_range, false};
}

// The strict ASCII scan on from p, where a run of M starts past MMM: all
// read so far is M, and the run is taken whole, 1000 each, as many as fit
// and past them out of range, as step by step; then the rest, as after any
// M (the same states follow M and the start). Out of line, and so are the
// run's constants, which took registers from the scanner's loop.
template <class T, class Sentinel>
[[gnu::noinline]] constexpr scan_result<T> strict_scan_from_top_run(const char *p, Sentinel last, T total,
                                                                   bool out_of_range) noexcept
{
    constexpr auto &tables = ascii_script::tables;
    constexpr unsigned top = tables.width - 1;
    constexpr std::uintmax_t step = tables.step[tables.width * top + top]; // an M after an M
    constexpr auto max = std::numeric_limits<T>::max();
    const std::size_t run = 1 + top_letter_run(p + 1, last);
    if (!out_of_range) {
        const std::uintmax_t room = as<std::uintmax_t>(max) - as<std::uintmax_t>(total);
        const std::uintmax_t fit = run <= room / step ? run : room / step;
        total = as<T>(as<std::uintmax_t>(total) + fit * step);
        out_of_range = fit != run;
    }
    scan_result<T> rest = scan<T, true>(p + run, last, total, top);
    rest.out_of_range = rest.out_of_range || out_of_range;
    return rest;
}

// The result of from_chars() for a scan of [first, ...): the value stored
// only when the scan read one that fits.
template <class T>
constexpr std::from_chars_result finish_reading(const char *first, const scan_result<T> &r, T &value) noexcept
{
    if (r.ptr == first || r.malformed)
        return {first, std::errc::invalid_argument};
    if (r.out_of_range)
        return {r.ptr, std::errc::result_out_of_range};
    value = r.value;
    return {r.ptr, std::errc{}};
}

} // namespace roman::detail

#endif

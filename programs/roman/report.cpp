/*
 * Words the refusal of a value and decides what stands in its place. put_invalid() calls say_why()
 * before it puts the item, and say_why() flushes earlier results, so that message and output keep
 * their order.
 */
#include "report.hpp"

#include "common/messages.hpp"

#include <charconv>
#include <cstring>

namespace {

std::string_view reason_for(fault why, bool empty_line, long long max)
{
    switch (why) {
    case fault::none:
        break;
    case fault::not_a_value:
        return empty_line ? "empty line" : "not a number or a Roman numeral";
    case fault::below_one:
        return "no Roman numeral below 1";
    case fault::too_large:
        // The limit also tells which notation was chosen, so these numbers must match those the
        // options set.
        return max == 3'999'999 ? "too large (at most 3999999)"
               : max == 399'999 ? "too large (at most 399999)"
                                : "too large (at most 1000000)";
    case fault::not_canonical:
        return "not a canonical numeral";
    case fault::line_too_long:
        return "line too long";
    }
    return {};
}

} // namespace

void say_why(output_buffer &out, unsigned long long line, std::string_view value, conversion c, long long max)
{
    flush(out);
    char number[32] = "";
    if (line > 0) {
        std::memcpy(number, "line ", 5);
        char *const end = std::to_chars(number + 5, number + sizeof number - 2, line).ptr;
        // Three bytes: the colon, the blank and the NUL that ends number.
        std::memcpy(end, ": ", 3);
    }
    const bool empty_line = line > 0 && value.empty();
    const std::string_view reason = reason_for(c.why, empty_line, max);
    if (empty_line || c.why == fault::line_too_long) {
        write_message({"roman: ", number, reason});
        return;
    }
    char hint[48] = "";
    if (c.why == fault::not_canonical && c.value > 0) {
        constexpr std::string_view reads = " (--lenient reads it as ";
        // 24 bytes of text, at most 19 digits and the two of the closing copy fit in the 48.
        std::memcpy(hint, reads.data(), reads.size());
        char *const end = std::to_chars(hint + reads.size(), hint + sizeof hint - 2, c.value).ptr;
        std::memcpy(end, ")", 2);
    }
    const escaped shown(value, true);
    write_message({"roman: ", number, shown.view(), ": ", reason, hint});
}

bool put_invalid(std::string_view item, unsigned long long line, std::string_view value, conversion c,
                 const settings &how, output_buffer &out)
{
    if (how.invalid != invalid_mode::ignore)
        say_why(out, line, value, c, how.max);
    // Under abort the item is left out, so the output ends with the last result before it.
    if (how.invalid != invalid_mode::abort) {
        put(out, item.data(), item.size());
        put(out, &how.terminator, 1);
    }
    return false;
}

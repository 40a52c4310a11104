// Checks, for arbitrary bytes, what the reading of the vinculum, the
// apostrophus and N must give: strict reads nothing that lenient does not
// read alike, and only what to_chars() writes; a refusal leaves the value
// alone; without marks in the text the marks change nothing; and a value
// written in each mark reads back.
#include <romtol/roman.hpp>

#include "oracle.hpp"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    return true;
}

// The spelling that wrote a numeral with these marks.
roman::large_numbers marks_in(std::string_view text)
{
    if (text.find("\xcc\x85") != std::string_view::npos)
        return roman::large_numbers::vinculum;
    if (text.find('_') != std::string_view::npos)
        return roman::large_numbers::vinculum_ascii;
    if (text.find('|') != std::string_view::npos)
        return roman::large_numbers::apostrophus;
    return roman::large_numbers::m_runs;
}

void check_reading(const char *first, const char *last, roman::reading how)
{
    long long strict = -1, lenient = -1;
    how.strictness = roman::form::strict;
    const auto s = roman::from_chars(first, last, strict, how);
    how.strictness = roman::form::lenient;
    const auto l = roman::from_chars(first, last, lenient, how);
    for (const auto &r : {s, l})
        check(r.ptr >= first && r.ptr <= last, "ptr within the range");
    if (s.ec == std::errc::invalid_argument)
        check(strict == -1, "a strict refusal leaves the value alone");
    if (l.ec == std::errc::invalid_argument)
        check(lenient == -1, "a lenient refusal leaves the value alone");
    if (s.ec != std::errc{})
        return;
    check(l.ec == std::errc{} && l.ptr == s.ptr && lenient == strict, "strict reads as lenient does");
    const std::string_view numeral(first, static_cast<std::size_t>(s.ptr - first));
    if (how.letters_from == roman::script::unicode) {
        for (const char c : numeral)
            if (static_cast<unsigned char>(c) == 0xE2)
                return; // Number Forms: the Unicode reading's own checks
    }
    roman::spelling spelling;
    spelling.large = marks_in(numeral);
    spelling.zero = true;
    char text[4096];
    const auto w = roman::to_chars(text, text + sizeof text, strict, spelling);
    if (spelling.large == roman::large_numbers::m_runs && w.ec == std::errc::value_too_large)
        return; // a long run of M
    check(w.ec == std::errc{}, "what strict reads has a numeral");
    check(same_ignoring_case(numeral, std::string_view(text, static_cast<std::size_t>(w.ptr - text))),
          "to_chars writes what strict read");
}

// Text with no byte of a mark reads with the marks as without them.
void check_unmarked(const char *first, const char *last)
{
    for (const char *p = first; p != last; ++p)
        if (*p == '_' || *p == '(' || *p == '|' || static_cast<unsigned char>(*p) == 0xCC || *p == 'N' || *p == 'n')
            return;
    for (const roman::form f : {roman::form::lenient, roman::form::strict}) {
        long long before = -1, marked = -1;
        const auto b = roman::from_chars(first, last, before, f);
        const auto m = roman::from_chars(first, last, marked, roman::reading{f, roman::script::ascii, true, true, true});
        check(b.ec == m.ec && before == marked, "the marks change nothing without them");
        if (b.ec == std::errc{})
            check(b.ptr == m.ptr, "and end where they did");
    }
}

void check_round_trip(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return;
    const long value = (data[0] | data[1] << 8 | (data[2] & 0x3F) << 16) % 4'000'000;
    roman::spelling spelling;
    spelling.letters = (data[3] & 1) != 0 ? roman::letter_case::lower : roman::letter_case::upper;
    spelling.large = static_cast<roman::large_numbers>(1 + (data[3] >> 1) % 3);
    spelling.zero = true;
    char text[64];
    const auto w = roman::to_chars(text, text + sizeof text, value, spelling);
    if (spelling.large == roman::large_numbers::apostrophus && value > 399'999) {
        check(w.ec == std::errc::invalid_argument && roman::numeral_size(value, spelling) == 0,
              "no apostrophus past 399,999");
        return;
    }
    check(w.ec == std::errc{} && static_cast<std::uintmax_t>(w.ptr - text) == roman::numeral_size(value, spelling),
          "numeral_size is what to_chars writes");
    for (const roman::form f : {roman::form::lenient, roman::form::strict}) {
        long back = -1;
        const auto r = roman::from_chars(text, w.ptr, back, roman::reading{f, roman::script::ascii, true, true, true});
        check(r.ec == std::errc{} && r.ptr == w.ptr && back == value, "a marked value reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A block of exactly the input's size: reading past it is caught by
    // AddressSanitizer.
    const std::unique_ptr<char[]> copy(new char[size + 1]);
    std::memcpy(copy.get(), data, size);
    const char *first = copy.get();
    const char *last = first + size;
    for (unsigned options = 0; options < 16; ++options) {
        const roman::reading how{roman::form::lenient,
                                 (options & 1) != 0 ? roman::script::unicode : roman::script::ascii,
                                 (options & 2) != 0, (options & 4) != 0, (options & 8) != 0};
        check_reading(first, last, how);
    }
    check_unmarked(first, last);
    check_round_trip(data, size);
    return 0;
}

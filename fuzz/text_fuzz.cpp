// Checks, for arbitrary bytes, what roman::text_numerals must give in both
// rules: numerals in order, apart, inside the text, each a whole word that
// the strict reader reads to its value; the text with each replaced by its
// value gives back every other byte; and windows decide as the whole does.
#include <romtol/text.hpp>

#include "oracle.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<roman::text_numeral> numerals_of(std::string_view text, const roman::text_reading &how)
{
    std::vector<roman::text_numeral> found;
    for (const roman::text_numeral n : roman::text_numerals(text, how))
        found.push_back(n);
    return found;
}

void check_numerals(std::string_view text, const std::vector<roman::text_numeral> &found)
{
    std::string replaced;
    std::size_t at = 0;
    for (const roman::text_numeral &n : found) {
        check(n.position >= at && n.size > 0 && n.position + n.size <= text.size(), "numerals in order and apart");
        std::uint64_t value = 0;
        const char *first = text.data() + n.position, *last = first + n.size;
        // ASCII numerals as ASCII reads them (MMMM is 4000 there, ↁ in Unicode).
        const bool ascii = static_cast<unsigned char>(*first) < 0x80;
        const auto r = roman::from_chars(first, last, value, roman::form::strict,
                                         ascii ? roman::script::ascii : roman::script::unicode);
        check(r.ec == std::errc{} && r.ptr == last && value == n.value && value > 0, "a canonical numeral of its value");
        using roman::detail::text::is_word_char_at;
        using roman::detail::text::is_word_char_before;
        check(!is_word_char_before(text, n.position) &&
                  (n.position + n.size == text.size() || !is_word_char_at(text, n.position + n.size)),
              "a whole word");
        replaced.append(text.substr(at, n.position - at));
        replaced += std::to_string(n.value);
        at = n.position + n.size;
    }
    replaced.append(text.substr(at));
    // Put back: the numerals' bytes where their values stand.
    std::string restored;
    std::size_t in = 0, out = 0;
    for (const roman::text_numeral &n : found) {
        const std::size_t kept = n.position - in;
        restored.append(replaced, out, kept);
        restored.append(text.substr(n.position, n.size));
        out += kept + std::to_string(n.value).size();
        in = n.position + n.size;
    }
    restored.append(replaced, out);
    check(restored == text, "no byte lost or changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::vector<roman::text_numeral> context = numerals_of(text, {});
    check_numerals(text, context);
    check_numerals(text, numerals_of(text, {.rule = roman::text_rule::every, .min_letters = 2}));
    // Windows: from a blank, with text_context_bytes before it, to the end
    // of its line, as roman --text reads a long line.
    for (std::size_t from = 1; from < size; from += 97) {
        if (text[from - 1] != ' ')
            continue;
        std::size_t start = from > roman::text_context_bytes ? from - roman::text_context_bytes : 0;
        while (start > 0 && start < from && text[start - 1] != ' ' && text[start - 1] != '\n')
            ++start;
        const roman::text_reading how{.from = from - start, .at_line_start = start == 0 || text[start - 1] == '\n'};
        std::vector<roman::text_numeral> whole;
        for (const roman::text_numeral &n : context)
            if (n.position >= from)
                whole.push_back({n.position - start, n.size, n.value});
        const std::vector<roman::text_numeral> window = numerals_of(text.substr(start), how);
        check(window == whole, "a window decides as the whole text");
    }
    return 0;
}

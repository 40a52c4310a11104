// Numerals in running text: a lazy range over a text that yields each word
// that is used as a Roman numeral, with its place and its value, and passes
// over the words that only look like one (Club MIX, an IV drip, MI5).
//
//     for (const roman::text_numeral n : roman::text_numerals(line))
//         ... line.substr(n.position, n.size) is worth n.value ...
//
// A word is a run of letters, digits and _, where every character beyond
// ASCII counts as a letter but for punctuation, spaces and symbols (— “ ” …
// € and the like): so LIÈGE, MI5, file_IV and XIVth are words, none of them
// a numeral. The numerals are read by roman::from_chars(), strict: only the
// canonical spelling of a value, in ASCII capitals or in Unicode's Number
// Forms (Ⅻ, ⅯⅯⅩⅩⅥ), never a word that mixes the two.
//
// text_rule::context (the default) takes a numeral by its context, as a
// careful reader would:
// - Number Forms characters are numerals by intent, wherever they stand;
// - after a name that a regnal number follows (Louis XIV, King Charles III,
//   Thurston Howell III), an announcing word in any case (Chapter XIV,
//   World War II, ACT V) or the name of a series (Super Bowl LVII, Final
//   Fantasy VII); before century, Corps, Dynasty and the like;
// - as a heading at the start of a line (XIV. The Return, IV - Results);
// - a year of five letters or more from 1000 to 2100 (MDCCLXXVI) anywhere,
//   a shorter one after Copyright, ©, anno and the like, or beside a month;
// - and joined to such a numeral by a dash, a comma, and, or, to
//   (Chapters XII-XIV, World Wars I and II).
// The letters I, V and X alone count only after an announcing word or a
// name (Part X, Henry V, Queen Elizabeth I; not Tell John I said); L, C, D
// and M alone never, nor a letter after an announcing word (Appendix C).
// Words such as MIX, CD, DC, MD, CC, XL and CLI stay but after an
// announcing word or a series. Lower case counts only after a word for a
// page, a volume or a chapter (p. xiv, pp. iv-vii, vol. iii). In a line in
// capitals the same rules hold. Identifiers stay: a numeral after $ or a
// lone -, or before =, or glued by a dot to a word (-MM, CC=gcc, IV.txt).
//
// text_rule::every takes every word that is a canonical numeral in
// capitals, of at least min_letters letters.
//
// The range reads the text only, allocates nothing, and does not depend
// on the locale. A stream can be read in windows: hand each window with the
// words before it that were already read (text_context_bytes of them
// suffice), from where the new part starts, and whether the window starts a
// line. A numeral's context before it may run over a line feed, its context
// after it ends at the line's end.
#ifndef ROMTOL_TEXT_HPP
#define ROMTOL_TEXT_HPP

#include <romtol/roman.hpp>

#include <romtol/detail/text_words.hpp>
#include <romtol/detail/unicode.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace roman {

enum class text_rule { context, every };

struct text_reading {
    text_rule rule = text_rule::context;
    // The fewest letters of a numeral taken; a Number Forms character counts
    // the letters of its value in ASCII (Ⅻ 3, ↈ 100).
    std::size_t min_letters = 1;
    // The bytes before from are context, read before: no numeral that
    // starts there is yielded.
    std::size_t from = 0;
    bool at_line_start = true; // the text starts a line
};

// The context that a numeral's decision reads before it: a window that
// keeps so many bytes of what came before decides as the whole text would.
inline constexpr std::size_t text_context_bytes = 256;

struct text_numeral {
    std::size_t position; // of its first byte in the text
    std::size_t size;     // in bytes
    std::uint64_t value;

    friend constexpr bool operator==(const text_numeral &, const text_numeral &) = default;
};

namespace detail::text {

// The kinds of characters in a word, as bits.
enum : unsigned {
    other_letter = 1,   // not a numeral letter: letters, digits, _
    ascii_capital = 2,  // I V X L C D M
    ascii_small = 4,    // i v x l c d m
    beyond_ascii = 8,   // in the byte table: a byte of UTF-8, to decode
    forms_capital = 16, // a Number Forms numeral character, capital
    forms_small = 32,
};

consteval std::array<unsigned char, 256> make_byte_kinds()
{
    std::array<unsigned char, 256> kinds{};
    for (unsigned b = 0; b < 256; ++b) {
        const bool alnum = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_';
        unsigned kind = alnum ? unsigned{other_letter} : 0u;
        if (b >= 0x80)
            kind = beyond_ascii;
        else if (digits.rank[b] != 0)
            kind = b >= 'a' ? ascii_small : ascii_capital;
        kinds[b] = static_cast<unsigned char>(kind);
    }
    return kinds;
}
inline constexpr std::array<unsigned char, 256> byte_kinds = make_byte_kinds();

// Which bytes may start the word of a numeral (its letters, and E2, the
// first byte of every Number Forms character) and which may end what stands
// before it (ASCII that is no word's, and every byte beyond ASCII): the
// quick loop looks for the one after the other.
enum : unsigned { may_start = 1, may_end_before = 2 };

consteval std::array<unsigned char, 256> make_word_edges()
{
    std::array<unsigned char, 256> edges{};
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned kind = byte_kinds[b];
        const bool start = kind == ascii_capital || kind == ascii_small || b == 0xE2;
        edges[b] = static_cast<unsigned char>((start ? may_start : 0u) | (kind == 0 || b >= 0x80 ? may_end_before : 0u));
    }
    return edges;
}
inline constexpr std::array<unsigned char, 256> word_edges = make_word_edges();

constexpr unsigned char byte_at(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// The code point of the UTF-8 at i and its size; a byte that starts no
// whole character is one of its own, 0xFFFFFFFF.
struct code_point {
    char32_t value;
    std::size_t size;
};

inline constexpr char32_t no_code_point = 0xFFFFFFFF;

constexpr code_point decode(std::string_view text, std::size_t i)
{
    const unsigned lead = byte_at(text, i);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                                 ? 4
                                                                                           : 0;
    if (size == 0 || text.size() - i < size)
        return {no_code_point, 1};
    char32_t value = lead & (0x7Fu >> size);
    for (std::size_t k = 1; k < size; ++k) {
        const unsigned next = byte_at(text, i + k);
        if ((next & 0xC0) != 0x80)
            return {no_code_point, 1};
        value = value << 6 | (next & 0x3F);
    }
    return {value, size};
}

// Whether a character beyond ASCII is one of a word's: every one but the
// punctuation, spaces and symbols that prose puts between words. A byte of
// no whole character is taken for a letter of another encoding.
constexpr bool is_word_code_point(char32_t c)
{
    if (c == no_code_point)
        return true;
    if (c < 0xC0)
        return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7)
        return false;
    if (c >= 0x2000 && c <= 0x2BFF) // punctuation, symbols, arrows, but super- and subscripts and Number Forms
        return (c >= 0x2070 && c <= 0x209F) || (c >= 0x2150 && c <= 0x218F);
    if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE6F) || c == 0xFEFF)
        return false;
    if ((c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
        (c >= 0xFF5B && c <= 0xFF65))
        return false;
    return !(c >= 0x1F000 && c <= 0x1FAFF);
}

constexpr bool is_word_char_at(std::string_view text, std::size_t i)
{
    const unsigned kind = byte_kinds[byte_at(text, i)];
    return kind == beyond_ascii ? is_word_code_point(decode(text, i).value) : kind != 0;
}

// The start of the character that ends at end (end > 0).
constexpr std::size_t char_start_before(std::string_view text, std::size_t end)
{
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (byte_at(text, start) & 0xC0) == 0x80)
        --start;
    return decode(text, start).size == end - start ? start : end - 1;
}

constexpr bool is_word_char_before(std::string_view text, std::size_t end)
{
    return end > 0 && is_word_char_at(text, char_start_before(text, end));
}

struct span {
    std::size_t first = 0, last = 0;
    constexpr std::size_t size() const { return last - first; }
};

// A word and the bytes between it and the word it was found from.
struct neighbour {
    bool found = false;
    span word, gap;
};

// The gaps that a context reads over are short.
inline constexpr std::size_t longest_gap = 12;

constexpr neighbour word_before(std::string_view text, std::size_t first)
{
    std::size_t end = first;
    while (end > 0 && first - end <= longest_gap && !is_word_char_before(text, end))
        end = char_start_before(text, end);
    if (end == 0 || first - end > longest_gap)
        return {};
    std::size_t start = end;
    while (start > 0 && is_word_char_before(text, start))
        start = char_start_before(text, start);
    return {true, {start, end}, {end, first}};
}

constexpr std::size_t char_size_at(std::string_view text, std::size_t i)
{
    return byte_at(text, i) < 0x80 ? 1 : decode(text, i).size;
}

constexpr neighbour word_after(std::string_view text, std::size_t last)
{
    std::size_t start = last;
    while (start < text.size() && start - last <= longest_gap && !is_word_char_at(text, start))
        start += char_size_at(text, start);
    if (start >= text.size() || start - last > longest_gap)
        return {};
    std::size_t end = start;
    while (end < text.size() && is_word_char_at(text, end))
        end += char_size_at(text, end);
    return {true, {start, end}, {last, start}};
}

// A word in ASCII lower case, for the lists; empty where too long for any.
struct folded {
    std::array<char, 16> letters{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {letters.data(), size}; }
};

constexpr folded fold(std::string_view text, span word)
{
    folded f;
    if (word.size() > f.letters.size())
        return f;
    for (std::size_t i = word.first; i < word.last; ++i) {
        const char c = text[i];
        f.letters[f.size++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return f;
}

constexpr bool is_capitalised(std::string_view text, span word)
{
    const unsigned first = byte_at(text, word.first);
    return (first >= 'A' && first <= 'Z') || first >= 0x80;
}

// Blanks: spaces and tabs, a no-break space, and one line feed at most
// (before it, a carriage return) where the context may run over lines.
constexpr bool is_blank_gap(std::string_view text, span gap, bool over_lines = true)
{
    if (gap.size() == 0)
        return false;
    unsigned line_feeds = 0;
    for (std::size_t i = gap.first; i < gap.last; ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t')
            continue;
        if (c == '\n' || (c == '\r' && i + 1 < gap.last && text[i + 1] == '\n')) {
            line_feeds += c == '\n';
            continue;
        }
        if (byte_at(text, i) == 0xC2 && i + 1 < gap.last && byte_at(text, i + 1) == 0xA0) {
            ++i;
            continue;
        }
        return false;
    }
    return line_feeds == 0 || (over_lines && line_feeds == 1);
}

// Blanks after a word, or after an abbreviation its dot and blanks (Vol.
// III), or its dot alone; a sentence's end is no gap (the last act. IV).
constexpr bool is_word_gap(std::string_view text, span gap, unsigned kinds)
{
    if (gap.size() > 0 && text[gap.first] == '.' && (kinds & abbreviation) != 0)
        return gap.size() == 1 || is_blank_gap(text, {gap.first + 1, gap.last});
    return is_blank_gap(text, gap);
}

// A dash, en dash, em dash or slash between two numerals (XII-XIV, I/II).
constexpr bool is_range_gap(std::string_view text, span gap)
{
    if (gap.size() == 1)
        return text[gap.first] == '-' || text[gap.first] == '/';
    if (gap.size() != 3 && gap.size() != 5)
        return false;
    const std::string_view g = text.substr(gap.first, gap.size());
    return g == " - " || g == "\u2013" || g == "\u2014" || g == " \u2013 ";
}

constexpr bool is_comma_gap(std::string_view text, span gap)
{
    return gap.size() >= 1 && text[gap.first] == ',' && (gap.size() == 1 || is_blank_gap(text, {gap.first + 1, gap.last}, false));
}

constexpr bool is_numeral_word(std::string_view text, span word, unsigned kind)
{
    for (std::size_t i = word.first; i < word.last; ++i)
        if (byte_kinds[byte_at(text, i)] != kind)
            return false;
    return word.size() > 0;
}

// Whether a word of ASCII letters is canonical, and its value.
constexpr bool read_ascii(std::string_view text, span word, std::uint64_t &value)
{
    const char *first = text.data() + word.first, *last = text.data() + word.last;
    const std::from_chars_result r = from_chars(first, last, value, form::strict);
    return r.ec == std::errc{} && r.ptr == last;
}

class judge {
public:
    constexpr judge(std::string_view text, bool at_line_start) : text_(text), at_line_start_(at_line_start) {}

    // A word of ASCII capitals that is a canonical numeral of this value.
    constexpr bool capitals(span word, std::uint64_t value, unsigned chain = 3, bool forward = true) const
    {
        const bool single = word.size() == 1;
        const char letter = text_[word.first];
        if (single && letter != 'I' && letter != 'V' && letter != 'X')
            return false;
        if (is_identifier(word))
            return false;
        if (!single && value >= 1000 && value <= 2100 && word.size() >= 5)
            return true;
        const bool common = !single && (kinds_of(fold(text_, word).view()) & common_word);
        const neighbour before = word_before(text_, word.first);
        const folded f1 = before.found ? fold(text_, before.word) : folded{};
        const std::string_view w1 = f1.view();
        // A letter with a dot is an initial (A.D. MCM).
        const unsigned k1 = kinds_of(w1) | (before.found && before.word.size() == 1 ? unsigned{abbreviation} : 0u);
        if (before.found && is_word_gap(text_, before.gap, k1)) {
            // A letter alone after a word in lower case is too often a word
            // itself (in part I think).
            if ((k1 & announcing_word) && (!common || !(k1 & weak_announcing_word)) &&
                (!single || is_capitalised(text_, before.word)))
                return true;
            if ((w1 == "war" || w1 == "wars") && is_blank_gap(text_, before.gap) && preceded_by(before, "world"))
                return true;
            if (is_capitalised(text_, before.word) && is_blank_gap(text_, before.gap) && (k1 & series_word) &&
                !(single && letter == 'I' && !is_regnal_i(word))) // Mark I said
                return true;
            if (!single && value <= 2100 && is_year_context(before, w1, k1, value))
                return true;
        }
        if (!single && value <= 2100 && is_year_after(word))
            return true;
        if (!common && value <= 39 && before.found && is_blank_gap(text_, before.gap) &&
            is_capitalised(text_, before.word) && after_name(word, before, w1, k1, single, letter))
            return true;
        if (is_before_following_word(word))
            return true;
        if (!common && value <= 89 && is_heading(word, single))
            return true;
        if (chain > 0 && before.found && chained_after(before, w1, single, letter, common, chain))
            return true;
        return forward && !common && !(single && letter == 'I') && chained_before(word);
    }

    // A word of ASCII small letters that is a canonical numeral.
    constexpr bool small(span word, unsigned chain = 3) const
    {
        const char letter = text_[word.first];
        if (word.size() == 1 && letter != 'i' && letter != 'v' && letter != 'x')
            return false;
        if (is_identifier(word))
            return false;
        const neighbour before = word_before(text_, word.first);
        if (!before.found)
            return false;
        const unsigned kinds = kinds_of(fold(text_, before.word).view());
        if (is_word_gap(text_, before.gap, kinds) && (kinds & page_word))
            return true;
        if (chain == 0 || !(is_range_gap(text_, before.gap) || is_comma_gap(text_, before.gap)) ||
            !is_numeral_word(text_, before.word, ascii_small))
            return false;
        std::uint64_t value = 0;
        return read_ascii(text_, before.word, value) && small(before.word, chain - 1);
    }

private:
    std::string_view text_;
    bool at_line_start_;

    constexpr bool preceded_by(const neighbour &n, std::string_view word) const
    {
        const neighbour before = word_before(text_, n.word.first);
        return before.found && is_blank_gap(text_, before.gap) && fold(text_, before.word).view() == word;
    }

    // Punctuation that makes the numeral part of a code: $CC, %MD, a lone
    // -MM or --XX, CC=gcc, X(7), X[.Y], IV.txt, file.MD, DC-10, I/O.
    constexpr bool is_identifier(span word) const
    {
        if (word.first > 0) {
            const char c = text_[word.first - 1];
            if (c == '$' || c == '%' || c == '@' || c == '\\' || c == '#' || c == '=' || c == '&')
                return true;
            if (c == '-' && !is_word_char_before(text_, word.first - 1))
                return true;
            if (c == '.' && is_word_char_before(text_, word.first - 1))
                return true;
        }
        if (word.last < text_.size()) {
            const char c = text_[word.last];
            const bool more = word.last + 1 < text_.size();
            const char next = more ? text_[word.last + 1] : '\0';
            if (c == '=' || c == '@' || c == '[' || c == '{')
                return true;
            if (c == '/' && more && is_word_char_at(text_, word.last + 1) && !is_slashed_numeral(word.last + 1))
                return true;
            if (c == '(' && next >= '0' && next <= '9')
                return true;
            if (c == '.' && more && is_word_char_at(text_, word.last + 1))
                return true;
            if (c == '-' && next >= '0' && next <= '9')
                return true;
        }
        return false;
    }

    // After a slash, a numeral of a range (Phase I/II) and not a word (I/O).
    constexpr bool is_slashed_numeral(std::size_t first) const
    {
        std::size_t last = first;
        while (last < text_.size() && byte_kinds[byte_at(text_, last)] == ascii_capital)
            ++last;
        return last > first && (last == text_.size() || !is_word_char_at(text_, last));
    }

    // Copyright MMIX, © MM, Anno Domini MDCCC, A.D. MCM, est. MCMXCIV, June MMIX, 4 July MDCCLXXVI.
    constexpr bool is_year_context(const neighbour &before, std::string_view w1, unsigned k1, std::uint64_t value) const
    {
        if (k1 & year_word)
            return w1 == "anno" || w1 == "domini" || w1 == "copyright" || value >= 1000;
        if (w1 == "ad" && text_.substr(before.word.first, 2) == "AD")
            return true;
        if (w1 == "d" && text_[before.word.first] == 'D' && preceded_by_initial(before.word, 'A'))
            return true;
        if (value >= 1000 && is_capitalised(text_, before.word) && (k1 & month_name))
            return true;
        if (value >= 1000 && before.word.size() <= 2 && is_digits(before.word)) {
            const neighbour month = word_before(text_, before.word.first);
            return month.found && is_capitalised(text_, month.word) && (kinds_of(fold(text_, month.word).view()) & month_name);
        }
        return false;
    }

    // © or (c) right before the numeral; or AD, A.D., BC after it.
    constexpr bool is_year_after(span word) const
    {
        const std::size_t start = word.first >= 4 ? word.first - 4 : 0;
        const std::string_view before = text_.substr(start, word.first - start);
        if (before.find("\u00A9") != std::string_view::npos || before.ends_with("(c) ") || before.ends_with("(C) "))
            return true;
        const neighbour after = word_after(text_, word.last);
        if (!after.found || !is_blank_gap(text_, after.gap, false))
            return false;
        const std::string_view w = text_.substr(after.word.first, after.word.size());
        if (w == "AD" || w == "BC" || w == "BCE")
            return true;
        return w == "A" && after.word.last + 2 < text_.size() && text_.substr(after.word.last, 3) == ".D.";
    }

    constexpr bool preceded_by_initial(span word, char letter) const
    {
        return word.first >= 2 && text_[word.first - 1] == '.' && text_[word.first - 2] == letter &&
               !is_word_char_before(text_, word.first - 2);
    }

    constexpr bool is_digits(span word) const
    {
        for (std::size_t i = word.first; i < word.last; ++i)
            if (text_[i] < '0' || text_[i] > '9')
                return false;
        return true;
    }

    // Louis XIV, King Zog I, Pope John Paul II, Thurston Howell III, John D. Rockefeller IV.
    constexpr bool after_name(span word, const neighbour &before, std::string_view w1, unsigned k1, bool single, char letter) const
    {
        const neighbour second = word_before(text_, before.word.first);
        const bool second_blank = second.found && is_blank_gap(text_, second.gap);
        const folded f2 = second_blank ? fold(text_, second.word) : folded{};
        const std::string_view w2 = f2.view();
        const bool capitalised2 = second_blank && is_capitalised(text_, second.word);
        // King XIV has no name; Martin Luther King III, a surname.
        const bool surname_only = (k1 & title_word) != 0;
        bool titled = !surname_only && capitalised2 && (kinds_of(w2) & title_word);
        const neighbour third = capitalised2 ? word_before(text_, second.word.first) : neighbour{};
        if (!titled && !surname_only && capitalised2) {
            titled = third.found && is_blank_gap(text_, third.gap) && is_capitalised(text_, third.word) &&
                     (kinds_of(fold(text_, third.word).view()) & title_word);
        }
        if (titled)
            return true;
        if (!surname_only && (k1 & given_name)) {
            if (!single)
                return true;
            if (letter == 'X' && w1 == "malcolm")
                return false;
            return letter != 'I' || is_regnal_i(word);
        }
        // A surname after a given name, or after a given name and an initial
        // or a second name.
        if (single || !second.found)
            return false;
        if (capitalised2 && (kinds_of(w2) & given_name))
            return true;
        if (capitalised2 && third.found && is_blank_gap(text_, third.gap) && is_capitalised(text_, third.word) &&
            (kinds_of(fold(text_, third.word).view()) & given_name))
            return true;
        if (second.word.size() == 1 && is_capitalised(text_, second.word) && text_[second.gap.first] == '.' &&
            is_word_gap(text_, second.gap, abbreviation)) {
            const neighbour given = word_before(text_, second.word.first);
            return given.found && is_blank_gap(text_, given.gap) && is_capitalised(text_, given.word) &&
                   (kinds_of(fold(text_, given.word).view()) & given_name);
        }
        return false;
    }

    // I after a plain given name is the pronoun (Tell John I said) but
    // where a numeral's punctuation or "of" follows (Charles I of England,
    // Henry I (1068-1135), Henry I's).
    constexpr bool is_regnal_i(span word) const
    {
        std::size_t i = word.last;
        while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t'))
            ++i;
        if (i == text_.size() || text_[i] == '\n' || text_[i] == '\r')
            return true;
        const char c = text_[i];
        if (c == ',' || c == ';' || c == ':' || c == ')' || c == '(' || c == '.')
            return true;
        if (c == '\'' && i == word.last)
            return i + 1 < text_.size() && text_[i + 1] == 's' && !is_word_char_at(text_, i + 2 < text_.size() ? i + 2 : i);
        if (i > word.last) {
            const neighbour after = word_after(text_, word.last);
            return after.found && text_.substr(after.word.first, after.word.size()) == "of";
        }
        return false;
    }

    constexpr bool is_before_following_word(span word) const
    {
        const neighbour after = word_after(text_, word.last);
        if (!after.found)
            return false;
        const bool hyphen = after.gap.size() == 1 && text_[after.gap.first] == '-';
        return (is_blank_gap(text_, after.gap, false) || hyphen) &&
               (kinds_of(fold(text_, after.word).view()) & following_word);
    }

    // First on its line, after blanks or a Markdown #, and then a dot, a
    // bracket, a colon or a dash, or nothing (XIV. The Return; IV - Results).
    constexpr bool is_heading(span word, bool single) const
    {
        std::size_t start = word.first;
        while (start > 0 && (text_[start - 1] == ' ' || text_[start - 1] == '\t' || text_[start - 1] == '#'))
            --start;
        if (start == 0 ? !at_line_start_ : text_[start - 1] != '\n')
            return false;
        std::size_t i = word.last;
        const auto at_line_end = [&](std::size_t k) {
            while (k < text_.size() && (text_[k] == ' ' || text_[k] == '\t'))
                ++k;
            return k == text_.size() || text_[k] == '\n' || text_[k] == '\r';
        };
        if (at_line_end(i))
            return true;
        const char c = text_[i];
        if (c == '.' || c == ')' || (c == ':' && !single)) {
            ++i;
            if (at_line_end(i))
                return true;
            if (text_[i] != ' ' && text_[i] != '\t')
                return false;
            // Not an initial: I. M. Pei.
            const neighbour after = word_after(text_, word.last + 1);
            return !(after.found && after.word.size() == 1 && after.word.last < text_.size() &&
                     text_[after.word.last] == '.');
        }
        while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t'))
            ++i;
        if (i == word.last)
            return false;
        const std::string_view rest = text_.substr(i, 4);
        return rest.starts_with("- ") || rest.starts_with("\u2013 ") || rest.starts_with("\u2014 ");
    }

    // Chapters XII-XIV, Acts II and III, World Wars I and II.
    constexpr bool chained_after(const neighbour &before, std::string_view w1, bool single, char letter,
                                 bool common, unsigned chain) const
    {
        span previous = before.word;
        if (is_range_gap(text_, before.gap)) {
            // any numeral, I too
        } else if (common || (single && letter == 'I')) {
            return false;
        } else if (!is_comma_gap(text_, before.gap)) {
            if (!is_blank_gap(text_, before.gap) || !(w1 == "and" || w1 == "or" || w1 == "to" || w1 == "through"))
                return false;
            const neighbour connected = word_before(text_, before.word.first);
            if (!connected.found || !(is_blank_gap(text_, connected.gap) || is_comma_gap(text_, connected.gap)))
                return false;
            previous = connected.word;
        }
        std::uint64_t value = 0;
        return is_numeral_word(text_, previous, ascii_capital) && read_ascii(text_, previous, value) &&
               capitals(previous, value, chain - 1, false);
    }

    // The XIX-XX centuries, the XIX and XX centuries.
    constexpr bool chained_before(span word) const
    {
        const neighbour after = word_after(text_, word.last);
        if (!after.found)
            return false;
        span next = after.word;
        if (!is_range_gap(text_, after.gap)) {
            if (!is_blank_gap(text_, after.gap, false))
                return false;
            const std::string_view w = text_.substr(after.word.first, after.word.size());
            if (w != "and" && w != "or" && w != "to")
                return false;
            const neighbour connected = word_after(text_, after.word.last);
            if (!connected.found || !is_blank_gap(text_, connected.gap, false))
                return false;
            next = connected.word;
        }
        std::uint64_t value = 0;
        return is_numeral_word(text_, next, ascii_capital) && read_ascii(text_, next, value) &&
               is_before_following_word(next);
    }
};

} // namespace detail::text

// The numerals of a text, as text_reading says, in the order they stand.
class text_numerals : public std::ranges::view_base {
public:
    class iterator {
    public:
        using value_type = text_numeral;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;

        constexpr iterator() = default;

        constexpr const text_numeral &operator*() const noexcept { return current_; }
        constexpr const text_numeral *operator->() const noexcept { return &current_; }

        constexpr iterator &operator++() noexcept
        {
            find_next();
            return *this;
        }
        constexpr iterator operator++(int) noexcept
        {
            iterator before = *this;
            find_next();
            return before;
        }

        friend constexpr bool operator==(const iterator &a, const iterator &b) noexcept
        {
            return a.done_ == b.done_ && (a.done_ || a.current_.position == b.current_.position);
        }
        friend constexpr bool operator==(const iterator &i, std::default_sentinel_t) noexcept { return i.done_; }

    private:
        friend class text_numerals;

        std::string_view text_;
        text_reading how_{};
        std::size_t next_ = 0; // where the search goes on
        text_numeral current_{0, 0, 0};
        bool done_ = true;

        constexpr iterator(std::string_view text, const text_reading &how) noexcept : text_(text), how_(how), done_(false)
        {
            find_next();
        }

        constexpr void find_next() noexcept;
        constexpr bool take(std::size_t first, std::size_t last, unsigned kinds) noexcept;
    };

    constexpr text_numerals() = default;
    constexpr explicit text_numerals(std::string_view text, const text_reading &how = {}) noexcept
        : text_(text), how_(how)
    {
    }
    // Any contiguous range of char, such as a std::string or a buffer.
    template <std::ranges::contiguous_range R>
        requires(std::same_as<std::remove_cv_t<std::ranges::range_value_t<R>>, char> &&
                 !std::is_convertible_v<R, std::string_view>)
    constexpr explicit text_numerals(const R &text, const text_reading &how = {}) noexcept
        : text_numerals(std::string_view(std::ranges::data(text), std::ranges::size(text)), how)
    {
    }

    constexpr iterator begin() const noexcept { return iterator(text_, how_); }
    constexpr std::default_sentinel_t end() const noexcept { return {}; }

private:
    std::string_view text_;
    text_reading how_{};
};

constexpr void text_numerals::iterator::find_next() noexcept
{
    using namespace detail::text;
    const std::size_t size = text_.size();
    std::size_t i = next_;
    unsigned before = i == 0 ? unsigned{may_end_before} : word_edges[byte_at(text_, i - 1)];
    while (i < size) {
        // The quick loop: most bytes start no numeral.
        unsigned here = word_edges[byte_at(text_, i)];
        while ((here << 1 & before) == 0) {
            before = here;
            if (++i == size)
                break;
            here = word_edges[byte_at(text_, i)];
        }
        if (i == size)
            break;
        if (i > 0 && byte_at(text_, i - 1) >= 0x80 && is_word_char_before(text_, i)) {
            before = here;
            ++i;
            continue;
        }
        const std::size_t first = i;
        unsigned kinds = 0;
        while (i < size && (kinds & other_letter) == 0) {
            const unsigned kind = byte_kinds[byte_at(text_, i)];
            if (kind == beyond_ascii) {
                const code_point c = decode(text_, i);
                if (!is_word_code_point(c.value))
                    break;
                const detail::numeral_char n = detail::numeral_char_at(text_.data() + i, text_.data() + size);
                kinds |= n.size == 0 ? other_letter : n.small ? forms_small : forms_capital;
                i += c.size;
                continue;
            }
            if (kind == 0)
                break;
            kinds |= kind;
            ++i;
        }
        if (i == first) { // punctuation beyond ASCII
            i += decode(text_, i).size;
            before = may_end_before;
            continue;
        }
        before = word_edges[byte_at(text_, i - 1)];
        if ((kinds & other_letter) == 0 && first >= how_.from && take(first, i, kinds)) {
            next_ = i;
            return;
        }
    }
    next_ = size;
    done_ = true;
}

constexpr bool text_numerals::iterator::take(std::size_t first, std::size_t last, unsigned kinds) noexcept
{
    using namespace detail::text;
    const bool context = how_.rule == text_rule::context;
    std::uint64_t value = 0;
    std::uintmax_t letters = last - first;
    if (kinds == forms_capital || (context && kinds == forms_small)) {
        const char *p = text_.data() + first, *end = text_.data() + last;
        const std::from_chars_result r = from_chars(p, end, value, form::strict, script::unicode);
        if (r.ec != std::errc{} || r.ptr != end)
            return false;
        letters = 0;
        while (p < end) {
            const detail::numeral_char c = detail::numeral_char_at(p, end);
            letters += c.letters - 1u + numeral_size(detail::unicode_value(c.last_rank));
            p += c.size;
        }
    } else if (kinds == ascii_capital || (context && kinds == ascii_small)) {
        if (!read_ascii(text_, {first, last}, value))
            return false;
        if (context) {
            const judge j(text_, how_.at_line_start);
            if (kinds == ascii_capital ? !j.capitals({first, last}, value) : !j.small({first, last}))
                return false;
        }
    } else {
        return false;
    }
    if (letters < how_.min_letters)
        return false;
    current_ = {first, last - first, value};
    return true;
}

static_assert(std::ranges::forward_range<text_numerals>);
static_assert(std::ranges::view<text_numerals>);

} // namespace roman

#endif

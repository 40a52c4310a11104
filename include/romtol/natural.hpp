// Natural order with numerals: strings compared the way they are read, a run
// of digits by its value and a Roman numeral by its value, so that Rocky IV
// comes before Rocky V, Final Fantasy IX before Final Fantasy X, file 9 before
// file 10, and Part 2 stands with Part II.
//
//     std::ranges::sort(titles, roman::natural_less{});
//     std::string key = roman::natural_key(title); // byte order = natural order
//
// A string is read as pieces: numbers (a run of ASCII digits, or a numeral
// that roman::text_numerals() takes in its context, or a lone V or X after
// a capitalised word, as in Mega Man X), and single bytes between them.
// Pieces compare in turn: numbers by value, bytes as unsigned bytes (ASCII
// letters folded to lower case under ignore_case), a number before any byte
// and the end before either. Where the pieces of the two strings are all
// equal, the plain bytes decide: only equal strings are equal, and the order
// is total, the same on every machine, whatever the locale.
//
// A lone I counts only where the text finder takes it (Xenosaga Episode I,
// World War I), and a letter of a lettered list stays a letter (Vitamin A,
// Plan B, Plan X, Appendix D).
//
// natural_compare() allocates nothing.
#ifndef ROMTOL_NATURAL_HPP
#define ROMTOL_NATURAL_HPP

#include <romtol/text.hpp>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace roman {

struct natural_reading {
    bool ignore_case = false; // of ASCII letters, between the numbers
};

namespace detail::natural {

// Words before a letter that labels: a V or an X after them is a letter.
inline constexpr std::array<std::string_view, 15> labelling_words = {
    "annex", "appendix", "block", "class", "exhibit", "grade", "group", "option",
    "plan", "row", "schedule", "size", "type", "vitamin", "zone",
};

// A V or an X alone after a capitalised word, in a name or a title.
constexpr bool is_lone_numeral_letter(std::string_view text, std::size_t i)
{
    using namespace detail::text;
    if (text[i] != 'V' && text[i] != 'X')
        return false;
    if (is_word_char_before(text, i) || (i + 1 < text.size() && is_word_char_at(text, i + 1)))
        return false;
    const neighbour before = word_before(text, i);
    if (!before.found || !is_blank_gap(text, before.gap, false) || !is_capitalised(text, before.word))
        return false;
    const folded word = fold(text, before.word);
    for (const std::string_view label : labelling_words)
        if (word.view() == label)
            return false;
    return true;
}

struct piece {
    enum kind_t : unsigned char { end, number, byte } kind = end;
    unsigned char value = 0;  // of a byte
    std::string_view digits;  // of a number: decimal, without leading zeros
};

constexpr std::strong_ordering compare_pieces(const piece &a, const piece &b)
{
    if (a.kind != b.kind)
        return a.kind <=> b.kind;
    if (a.kind == piece::byte)
        return a.value <=> b.value;
    if (a.digits.size() != b.digits.size())
        return a.digits.size() <=> b.digits.size();
    return a.digits.compare(b.digits) <=> 0;
}

// The pieces of a text, one after the other.
class pieces {
public:
    constexpr pieces(std::string_view text, const natural_reading &how) noexcept
        : text_(text), how_(how), numeral_(text_numerals(text).begin())
    {
    }

    constexpr piece next() noexcept
    {
        const std::size_t size = text_.size();
        if (at_ == size)
            return {};
        while (numeral_ != std::default_sentinel && numeral_->position < at_)
            ++numeral_;
        if (numeral_ != std::default_sentinel && numeral_->position == at_) {
            at_ += numeral_->size;
            const std::uint64_t value = numeral_->value;
            ++numeral_;
            return number_of(value);
        }
        const char c = text_[at_];
        if (c >= '0' && c <= '9') {
            std::size_t first = at_;
            while (at_ < size && text_[at_] >= '0' && text_[at_] <= '9')
                ++at_;
            while (first + 1 < at_ && text_[first] == '0')
                ++first;
            return {piece::number, 0, text_.substr(first, at_ - first)};
        }
        if (is_lone_numeral_letter(text_, at_)) {
            ++at_;
            return number_of(c == 'V' ? 5 : 10);
        }
        ++at_;
        unsigned char b = static_cast<unsigned char>(c);
        if (how_.ignore_case && b >= 'A' && b <= 'Z')
            b = static_cast<unsigned char>(b - 'A' + 'a');
        return {piece::byte, b, {}};
    }

private:
    std::string_view text_;
    natural_reading how_;
    std::size_t at_ = 0;
    text_numerals::iterator numeral_;
    std::array<char, 20> digits_{};

    constexpr piece number_of(std::uint64_t value) noexcept
    {
        std::size_t first = digits_.size();
        do {
            digits_[--first] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        return {piece::number, 0, std::string_view(digits_.data() + first, digits_.size() - first)};
    }
};

// A byte of a key: none is a NUL, a tab or a line feed; those below 0x10
// take two, after every piece's first byte.
inline void append_key_byte(std::string &key, unsigned char b)
{
    if (b >= 0x10) {
        key += static_cast<char>(b);
    } else {
        key += '\x03';
        key += static_cast<char>(0x10 + b);
    }
}

} // namespace detail::natural

// The natural order of a and b: less, greater, or equal where a == b.
constexpr std::strong_ordering natural_compare(std::string_view a, std::string_view b, const natural_reading &how = {}) noexcept
{
    detail::natural::pieces in_a(a, how), in_b(b, how);
    for (;;) {
        const detail::natural::piece pa = in_a.next(), pb = in_b.next();
        const std::strong_ordering order = detail::natural::compare_pieces(pa, pb);
        if (order != 0)
            return order;
        if (pa.kind == detail::natural::piece::end)
            break;
    }
    return a.compare(b) <=> 0;
}

// natural_compare() as a less-than, for std::sort, std::map and the like.
struct natural_less {
    natural_reading how{};
    using is_transparent = void;

    constexpr bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return natural_compare(a, b, how) < 0;
    }
};

// Appends to key the bytes whose plain byte order (memcmp, LC_ALL=C sort) is
// the natural order of the texts: the pieces, a 0x01, then the text itself.
// A key holds no NUL, tab or line feed.
inline void append_natural_key(std::string &key, std::string_view text, const natural_reading &how = {})
{
    using detail::natural::piece;
    detail::natural::pieces in(text, how);
    for (piece p = in.next(); p.kind != piece::end; p = in.next()) {
        if (p.kind == piece::byte) {
            detail::natural::append_key_byte(key, p.value);
            continue;
        }
        // 0x02, the count of digits of the count of digits, the count, the digits.
        const std::string count = std::to_string(p.digits.size());
        key += '\x02';
        key += static_cast<char>('0' + count.size());
        key += count;
        key += p.digits;
    }
    key += '\x01';
    for (const char c : text)
        detail::natural::append_key_byte(key, static_cast<unsigned char>(c));
}

inline std::string natural_key(std::string_view text, const natural_reading &how = {})
{
    std::string key;
    append_natural_key(key, text, how);
    return key;
}

} // namespace roman

#endif

// Numerals with marks: the vinculum, a bar over letters that makes each
// worth 1000 times as much (U+0305 after each letter, or an underscore after
// a group of them), and the apostrophus (|)) ((|)) |))) (((|)))). Their
// reading: a script of ASCII letters (and Number Forms, where asked for) in
// which each kind of mark is a column of the reading tables, and the strict
// reading of them, the union of what to_chars() writes in each spelling.
#ifndef ROMTOL_DETAIL_MARKS_HPP
#define ROMTOL_DETAIL_MARKS_HPP

#include <romtol/detail/digits.hpp>
#include <romtol/detail/strict.hpp>
#include <romtol/detail/unicode.hpp>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace roman::detail {

// The ranks up to M̅ (1,000,000), in six decades below it: the units to the
// hundreds, then the thousands (M or I̅, V̅, X̅), the ten thousands (X̅ or ↂ or
// ((|)), L̅, C̅) and the hundred thousands (C̅ or ↈ or (((|))), D̅, M̅).
inline constexpr unsigned marked_top = 13;
inline constexpr unsigned marked_decades = 6;

// The columns, after those of the Unicode script (the letters of ranks 1 to
// 11, then its ligatures): the barred letters I̅ to M̅ (ranks 7 to 13); the
// underscore, which bars the group of letters before it; the apostrophus of
// ranks 8 to 11; the halves |) and (|) (500 and 1000) that only the lenient
// reading takes; and a malformed mark.
inline constexpr unsigned overline_column = unicode_ranks + 1 + ligature_count;
inline constexpr unsigned underscore_column = overline_column + 7;
inline constexpr unsigned apostrophus_column = underscore_column + 1;
inline constexpr unsigned half_apostrophus_column = apostrophus_column + 4;
inline constexpr unsigned bad_mark_column = half_apostrophus_column + 2;
// A power of two, so that a row of the tables is a shift away.
inline constexpr unsigned marked_width = 64;
static_assert(bad_mark_column < marked_width);

enum class mark_kind : unsigned char {
    none,
    plain,          // I to M, in ASCII or Number Forms, and ↀ
    unicode_large,  // ↁ ↂ ↇ ↈ
    ligature,       // Ⅱ to Ⅻ
    overline,       // I̅ to M̅
    underscore,
    apostrophus,    // |)) ((|)) |))) (((|)))
    half,           // |) (|)
    bad,
};

struct mark_column {
    letter_ranks letters;
    mark_kind kind = mark_kind::none;
};

consteval std::array<mark_column, marked_width> make_mark_columns()
{
    std::array<mark_column, marked_width> columns{};
    const auto one = [](unsigned rank) { return letter_ranks{{static_cast<unsigned char>(rank)}, 1}; };
    for (unsigned rank = 1; rank <= unicode_ranks; ++rank)
        columns[rank] = {one(rank), rank <= 7 ? mark_kind::plain : mark_kind::unicode_large};
    const std::array<letter_ranks, ligature_count> ligatures = make_ligatures();
    for (unsigned i = 0; i < ligature_count; ++i)
        columns[unicode_ranks + 1 + i] = {ligatures[i], mark_kind::ligature};
    for (unsigned i = 0; i < 7; ++i)
        columns[overline_column + i] = {one(7 + i), mark_kind::overline};
    columns[underscore_column] = {{}, mark_kind::underscore};
    for (unsigned i = 0; i < 4; ++i)
        columns[apostrophus_column + i] = {one(8 + i), mark_kind::apostrophus};
    columns[half_apostrophus_column] = {one(6), mark_kind::half};
    columns[half_apostrophus_column + 1] = {one(7), mark_kind::half};
    columns[bad_mark_column] = {{}, mark_kind::bad};
    return columns;
}

inline constexpr std::array<mark_column, marked_width> mark_columns = make_mark_columns();

// The lenient reading checks only that the marks are well formed: a barred
// letter never after an unbarred one (IV̅ is a bar over part of a group, no
// value), an underscore only after a group of letters that may be barred
// (at the start, or after barred ones), and no malformed mark.
enum lenient_mark_state : unsigned char {
    mark_malformed,
    mark_start,
    mark_unbarred,
    mark_overline,
    mark_group, // letters that an underscore may close
    mark_closed,
};
inline constexpr unsigned lenient_mark_states = 6;

constexpr unsigned lenient_mark_next(unsigned state, mark_kind kind)
{
    if (state == mark_malformed || kind == mark_kind::bad)
        return mark_malformed;
    switch (kind) {
    case mark_kind::overline:
        return state == mark_unbarred || state == mark_group ? mark_malformed : mark_overline;
    case mark_kind::plain:
        return state == mark_unbarred ? mark_unbarred : mark_group;
    case mark_kind::underscore:
        return state == mark_group ? mark_closed : mark_malformed;
    default:
        return mark_unbarred;
    }
}

// The strict reading: where a numeral stands among the spellings that could
// have written it, in the decades of the six below M̅ (strict_next<6>).
// plain: classic letters only, which the classic numeral, the apostrophus
// and Unicode share up to MMM; then one spelling each. 4000 and up in M runs
// (MMMM) only in ASCII, as to_chars() writes them; the vinculum only with a
// barred part of 4 or more (not I̅, which is M), at most M̅M̅M̅ (or MMM_), and
// then the classic numeral of the rest below 1000. The letters before an
// underscore are read as plain ones, which the underscore then bars.
enum class marked_tag : unsigned char { start, plain, apostrophus, unicode, overline, rest };

struct marked_state {
    marked_tag tag = marked_tag::start;
    unsigned char decades = strict_start; // strict_next<6>'s state, 0 for malformed
    unsigned char tops = 0;               // M̅ so far; in plain, 1 after MMMM
    bool big = false;                     // a barred (or plain) letter past I
    bool ended = false;                   // after a ligature

    constexpr unsigned key() const
    {
        return (((static_cast<unsigned>(tag) * 64 + decades) * 4 + tops) * 2 + big) * 2 + ended;
    }
};
inline constexpr unsigned marked_keys = 6 * 64 * 16;

template <bool unicode>
constexpr marked_state marked_next(marked_state s, const mark_column &c)
{
    constexpr marked_state malformed{marked_tag::start, strict_malformed};
    // After the barred thousands, whatever they were, the hundreds and below.
    constexpr marked_state rest_state{marked_tag::rest, static_cast<unsigned char>(strict_state(3, finished))};
    const unsigned rank = c.letters.ranks[0];
    const auto decade_step = [&s](unsigned r) {
        s.decades = static_cast<unsigned char>(strict_next<marked_decades>(s.decades, r));
    };
    // In ASCII, M after MMM keeps the numeral at its thousands; in Unicode,
    // ↈ after ↈↈↈ keeps it at its hundred thousands.
    const auto runs = [&s, rank](unsigned top, unsigned decade) {
        return rank == top && s.decades == strict_state(decade, finished);
    };
    if (s.ended || s.decades == strict_malformed)
        return malformed;
    const marked_tag tag = s.tag;
    const bool plain = c.kind == mark_kind::plain;
    switch (c.kind) {
    case mark_kind::plain:
    case mark_kind::unicode_large:
    case mark_kind::ligature:
    case mark_kind::apostrophus:
        if (tag == marked_tag::overline || tag == marked_tag::rest) {
            // The rest below the barred thousands: the hundreds and below, in
            // which M is only the ten of CM.
            if (!plain || (tag == marked_tag::overline && !s.big))
                return malformed;
            if (tag != marked_tag::rest)
                s = rest_state;
            decade_step(rank);
            break;
        }
        if (c.kind == mark_kind::apostrophus) {
            if (tag == marked_tag::unicode)
                return malformed;
            s.tag = marked_tag::apostrophus;
        } else if (c.kind != mark_kind::plain) {
            if (!unicode || tag == marked_tag::apostrophus)
                return malformed;
            if (c.kind == mark_kind::unicode_large)
                s.tag = marked_tag::unicode;
        } else if (tag == marked_tag::start) {
            s.tag = marked_tag::plain;
        }
        if (s.tag == marked_tag::plain)
            s.big = s.big || rank > 1;
        if (!unicode && s.tag == marked_tag::plain && runs(7, 3)) {
            s.tops = 1;
            break;
        }
        if (s.tag == marked_tag::unicode && runs(11, 5))
            break;
        for (unsigned i = 0; i < c.letters.count; ++i)
            decade_step(c.letters.ranks[i]);
        s.ended = c.kind == mark_kind::ligature;
        break;
    case mark_kind::overline: {
        const marked_tag barred = marked_tag::overline;
        if (tag != barred && tag != marked_tag::start)
            return malformed;
        if (rank == marked_top && ++s.tops > 3)
            return malformed;
        s.tag = barred;
        s.big = s.big || rank > 7;
        decade_step(rank);
        // The count of M̅ matters only while they last.
        if (s.decades != strict_top)
            s.tops = 0;
        break;
    }
    case mark_kind::underscore:
        // Plain letters from the start, MMMCMXCIX at most, of 4 or more.
        if (tag != marked_tag::plain || !s.big || s.tops != 0)
            return malformed;
        s = rest_state;
        break;
    default:
        return malformed;
    }
    return s.decades == strict_malformed ? malformed : s;
}

// Where a strict numeral may end: not after I̅, I̅I̅ or I̅I̅I̅ alone.
constexpr bool marked_accepts(const marked_state &s)
{
    return s.tag != marked_tag::overline || s.big;
}

// The states that the strict reading reaches, numbered as it reaches them:
// 0 for a malformed numeral, 1 for the start. found[key] is a state's
// number, 0 where none has that key yet.
template <bool unicode, unsigned max_states>
struct marked_machine {
    std::array<marked_state, max_states> states{};
    std::array<std::uint16_t, max_states * marked_width> next{};
    unsigned count = 2;
};

template <bool unicode, unsigned max_states>
consteval marked_machine<unicode, max_states> make_marked_machine()
{
    marked_machine<unicode, max_states> m;
    std::array<std::uint16_t, marked_keys> found{};
    m.states[0] = {marked_tag::start, strict_malformed};
    m.states[1] = {};
    found[m.states[1].key()] = 1;
    for (unsigned i = 1; i < m.count; ++i) {
        for (unsigned column = 1; column < marked_width; ++column) {
            const marked_state s = marked_next<unicode>(m.states[i], mark_columns[column]);
            if (s.decades == strict_malformed)
                continue;
            std::uint16_t &number = found[s.key()];
            if (number == 0) {
                if (m.count == max_states)
                    return m; // counted again with room to spare
                number = static_cast<std::uint16_t>(m.count);
                m.states[m.count++] = s;
            }
            m.next[marked_width * i + column] = number;
        }
    }
    return m;
}

template <bool unicode>
inline constexpr unsigned marked_state_count = make_marked_machine<unicode, 256>().count;

// The reader's tables of the marked script: the steps and the strict
// machine as in reading_tables, and the lenient check of the marks. The
// machines hold each next state as the start of its row (width times the
// state): the state is the chain that each character waits on, and so
// goes on by an add and a load.
template <bool unicode>
struct marked_reading_tables {
    static constexpr unsigned width = marked_width;
    static constexpr unsigned states = marked_state_count<unicode>;
    std::array<std::uint32_t, (marked_top + 1) * width> step{};
    std::array<std::uint16_t, states * width> strict{};
    std::array<bool, states> accepting{};
    std::array<std::uint16_t, lenient_mark_states * width> marks{};
    std::uint32_t largest_step = 0;
};

template <bool unicode>
consteval marked_reading_tables<unicode> make_marked_tables()
{
    using tables = marked_reading_tables<unicode>;
    static_assert(tables::states < 256, "the strict states of the marks fit their machine's room");
    tables t;
    const auto machine = make_marked_machine<unicode, tables::states>();
    for (unsigned state = 0; state < tables::states; ++state)
        t.accepting[state] = state != strict_malformed && marked_accepts(machine.states[state]);
    for (unsigned column = 1; column < marked_width; ++column) {
        for (unsigned pending = 0; pending <= marked_top; ++pending) {
            const std::uint32_t step = letters_step(mark_columns[column].letters, pending);
            t.step[marked_width * pending + column] = step;
            t.largest_step = step > t.largest_step ? step : t.largest_step;
        }
        for (unsigned state = 0; state < tables::states; ++state)
            t.strict[marked_width * state + column] =
                static_cast<std::uint16_t>(marked_width * machine.next[marked_width * state + column]);
        for (unsigned state = 0; state < lenient_mark_states; ++state)
            t.marks[marked_width * state + column] =
                static_cast<std::uint16_t>(marked_width * lenient_mark_next(state, mark_columns[column].kind));
    }
    return t;
}

template <bool unicode>
inline constexpr marked_reading_tables<unicode> marked_tables = make_marked_tables<unicode>();

// A letter followed by U+0305 COMBINING OVERLINE, at p.
constexpr bool is_overlined(const char *p, const char *last)
{
    return last - p >= 3 && static_cast<unsigned char>(p[1]) == 0xCC && static_cast<unsigned char>(p[2]) == 0x85;
}

// The apostrophus at p, which starts with ( or |, into c: up to three (, a
// |, and as many ) as ( (or, with none, one to three: |) |)) |)))). Column 0
// where it is no numeral's ((( not followed by |, or a lone |); the bad
// column where a | has fewer ) than its (.
constexpr void read_apostrophus(numeral_char &c, const char *p, const char *last) noexcept
{
    const char *q = p;
    unsigned opens = 0;
    for (; q != last && *q == '(' && opens < 4; ++q)
        ++opens;
    if (opens > 3 || q == last || *q != '|')
        return;
    ++q;
    unsigned closes = 0;
    for (const unsigned most = opens == 0 ? 3 : opens; q != last && *q == ')' && closes < most; ++q)
        ++closes;
    const auto size = static_cast<unsigned char>(q - p);
    if (closes < opens || closes == 0) {
        if (opens > 0)
            c = {bad_mark_column, 0, size, 0, false, false, size};
        return;
    }
    // |) 500, (|) 1000: halves; |)) ((|)) |))) (((|))): 5000 to 100,000.
    const unsigned rank = opens == 0 ? (closes == 1 ? 6 : closes == 2 ? 8 : 10)
                                     : (opens == 1 ? 7 : opens == 2 ? 9 : 11);
    const unsigned column = rank <= 7 ? half_apostrophus_column + (rank - 6) : apostrophus_column + (rank - 8);
    c = {static_cast<unsigned char>(column), static_cast<unsigned char>(rank), size, 1, false, false, 0};
}

// What read_apostrophus() reads from up to three (, a | and up to three ),
// by 4 * opens + closes: each counted from the text that has them.
consteval std::array<numeral_char, 16> make_apostrophus_marks()
{
    std::array<numeral_char, 16> forms{};
    for (unsigned opens = 0; opens < 4; ++opens) {
        for (unsigned closes = 0; closes < 4; ++closes) {
            char text[8] = {};
            unsigned size = 0;
            for (unsigned i = 0; i < opens; ++i)
                text[size++] = '(';
            text[size++] = '|';
            for (unsigned i = 0; i < closes; ++i)
                text[size++] = ')';
            numeral_char c{};
            read_apostrophus(c, text, text + sizeof text);
            forms[4 * opens + closes] = c;
        }
    }
    return forms;
}
inline constexpr std::array<numeral_char, 16> apostrophus_marks = make_apostrophus_marks();

// The size of a mark that is well formed, from the (s that open it and, where
// none does, the )s after its first byte: (((|))) and |))). The next mark's
// reading waits on it, and it waits on no table.
constexpr unsigned apostrophus_size(unsigned opens, unsigned closes_after_bar)
{
    return opens != 0 ? 2 * opens + 1 : 1 + (closes_after_bar < 3 ? closes_after_bar : 3);
}

static_assert([] {
    for (unsigned opens = 0; opens < 4; ++opens)
        for (unsigned closes = 0; closes < 4; ++closes) {
            const numeral_char &c = apostrophus_marks[4 * opens + closes];
            if (c.column != 0 && c.column != bad_mark_column && c.size != apostrophus_size(opens, closes))
                return false;
        }
    return true;
}());

// read_apostrophus() at p; whether it read a mark (column not 0). Eight
// bytes hold every mark, (((|))) the longest: where there are so many, the
// counts are bit scans of them, not a branch a byte, which varies from mark
// to mark, and the mark is the form they count.
[[gnu::always_inline]] constexpr bool read_apostrophus_fast(numeral_char &c, const char *p, const char *last) noexcept
{
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little && last - p >= 8) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const auto opens = static_cast<unsigned>(std::countr_zero(word ^ ones * '(')) / 8;
        // The )s after the first byte, the | where no ( opens the mark; and
        // after the |. Zeros shift in past the eight bytes: no ).
        const auto closes_after_first = static_cast<unsigned>(std::countr_zero((word >> 8) ^ ones * ')')) / 8;
        if (opens > 3 || static_cast<unsigned char>(word >> 8 * opens) != '|')
            return false;
        const std::uint64_t after = word >> 8 * (opens + 1);
        const auto closes = static_cast<unsigned>(std::countr_zero(after ^ ones * ')')) / 8;
        const unsigned most = opens == 0 ? 3 : opens;
        c = apostrophus_marks[4 * opens + (closes < most ? closes : most)];
        // A malformed mark ends the scan at c.bad, and its size counts for
        // nothing: every other's is this.
        c.size = static_cast<unsigned char>(apostrophus_size(opens, closes_after_first));
        return c.column != 0;
    }
    if (*p != '(' && *p != '|')
        return false;
    c = {};
    read_apostrophus(c, p, last);
    return c.column != 0;
}

// The marked script: ASCII letters, and where asked for Number Forms, the
// vinculum and the apostrophus. The ranks past M serve both cases, and the
// marks are no letters of either.
template <bool unicode, bool vinculum, bool apostrophus>
struct marked_script {
    static constexpr const marked_reading_tables<unicode> &tables = marked_tables<unicode>;
    static constexpr bool marked = true;

    static constexpr void read_char(numeral_char &c, const char *p, const char *last) noexcept
    {
        const auto lead = static_cast<unsigned char>(*p);
        if (digits.rank[lead] != 0) {
            ascii_script::read_char(c, p, last);
            if (vinculum && is_overlined(p, last)) {
                c.column = static_cast<unsigned char>(overline_column + c.last_rank - 1);
                c.last_rank = static_cast<unsigned char>(c.last_rank + barred_ranks);
                c.size = 3;
            }
            return;
        }
        c = {};
        if constexpr (vinculum) {
            if (lead == '_') {
                c.column = underscore_column;
                c.size = 1;
                return;
            }
            if (lead == 0xCC && last - p >= 2 && static_cast<unsigned char>(p[1]) == 0x85) {
                c = {bad_mark_column, 0, 2, 0, false, false, 0}; // a bar over no letter
                return;
            }
        }
        if constexpr (apostrophus) {
            if (lead == '(' || lead == '|') {
                read_apostrophus(c, p, last);
                return;
            }
        }
        if constexpr (unicode)
            unicode_script::read_char(c, p, last);
    }

    // The rank of lead where it is an ASCII letter that next does not bar
    // (its column, as in ASCII), else 0: then read_char() tells what it is.
    static constexpr unsigned plain_rank(unsigned char lead, unsigned char next) noexcept
    {
        return vinculum && next == 0xCC ? 0 : digits.rank[lead];
    }

    // Whether an apostrophus's mark (|)) or ((|, malformed) starts at p,
    // then read into c.
    [[gnu::always_inline]] static constexpr bool read_apostrophus_at(numeral_char &c, const char *p, const char *last) noexcept
    {
        return apostrophus && read_apostrophus_fast(c, p, last);
    }

    // The rank of the ASCII letter at p where U+0305 bars it, else 0.
    static constexpr unsigned barred_rank(const char *p, const char *last) noexcept
    {
        return vinculum && is_overlined(p, last) ? digits.rank[static_cast<unsigned char>(*p)] : 0;
    }

    // The column of a barred letter of rank 1 (I̅) to 7 (M̅).
    static constexpr unsigned barred_column(unsigned rank) noexcept
    {
        return overline_column + rank - 1;
    }

    // Whether U+0305 at p bars the letter before it.
    static constexpr bool bars_letter(const char *p, const char *last) noexcept
    {
        return vinculum && last - p >= 2 && static_cast<unsigned char>(p[0]) == 0xCC &&
               static_cast<unsigned char>(p[1]) == 0x85;
    }

    // The lenient check's row after a plain letter, from a row that is not
    // malformed's: a choice, not a load, as it lies on the chain that each
    // letter waits on. Checked against the table by a static_assert below.
    static constexpr unsigned lenient_after_plain(unsigned row) noexcept
    {
        return row == marked_width * mark_unbarred ? row : marked_width * mark_group;
    }

    // An underscore bars the group of letters before it (IV_ in IV_VIII):
    // the scanner keeps where each group began.
    static constexpr bool groups = vinculum;
    static constexpr unsigned underscore = underscore_column;

    // Whether an underscore at last closes the group of letters that began
    // at first: ASCII letters alone. Without Number Forms every character
    // of a group is one, as any other starts a group after it.
    static constexpr bool closes_group(const char *first, const char *last) noexcept
    {
        if constexpr (unicode) {
            for (const char *p = first; p != last; ++p)
                if (digits.rank[static_cast<unsigned char>(*p)] == 0)
                    return false;
        }
        static_cast<void>(first);
        static_cast<void>(last);
        return true;
    }
};

// lenient_after_plain() is the lenient check's table for every plain letter.
static_assert([] {
    for (unsigned state = 1; state < lenient_mark_states; ++state)
        for (unsigned rank = 1; rank <= 7; ++rank)
            if (marked_tables<false>.marks[marked_width * state + rank] !=
                marked_script<false, true, true>::lenient_after_plain(marked_width * state))
                return false;
    return true;
}());

} // namespace roman::detail

#endif

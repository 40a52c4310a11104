// The strict reading's state machine: which digit may follow which in a
// canonical numeral. The reading tables hold its transitions.
#ifndef ROMTOL_DETAIL_STRICT_HPP
#define ROMTOL_DETAIL_STRICT_HPP

namespace roman::detail {

// Where the strict reading stands in a numeral. 0 is a numeral that cannot be
// canonical, whatever follows; every other state is a canonical numeral, or
// nothing yet. Each of the decades of units, tens and hundreds has six
// states, after: one 1 (I), two 1s (II), a 5 (V), a 5 and one 1 (VI), a 5
// and two 1s (VII), and a finished decade (III, IV, VIII, IX), which only a
// lower decade may follow.
inline constexpr unsigned strict_malformed = 0;
inline constexpr unsigned strict_start = 1;
inline constexpr unsigned strict_top = 2; // M, MM, ...: any number of the top letter
// After a ligature (Ⅻ): it stands for the letters that end a numeral, so no
// digit may follow it. No strict_next() leads here; the reader sets it.
inline constexpr unsigned strict_ended = 3;
// The states of a script with so many decades below its top letter: three
// for ASCII (M on top), five for Unicode (up to the ten thousands, with the
// hundred thousands letter on top).
constexpr unsigned strict_states_for(unsigned decades)
{
    return 4 + decades * 6;
}
enum decade_state : unsigned { one_1, two_1s, five, five_1, five_2s, finished };

constexpr unsigned strict_state(unsigned decade, decade_state s)
{
    return 4 + 6 * decade + s;
}

// The state after a digit of rank (1 for I, 7 for M, 11 for the hundred
// thousands). The decade of a rank: I V X are the units (1, 5, 10), X L C the
// tens, C D M the hundreds, and so on; the top letter, of rank 2 * decades +
// 1, alone makes the top place, any number of times.
template <unsigned decades = 3>
constexpr unsigned strict_next(unsigned state, unsigned rank)
{
    constexpr unsigned top = 2 * decades + 1;
    if (state == strict_malformed || state == strict_ended)
        return strict_malformed;
    if (rank == top && (state == strict_start || state == strict_top))
        return strict_top;
    unsigned decade = decades; // above every decade: any may follow
    if (state != strict_start && state != strict_top) {
        decade = (state - strict_state(0, one_1)) / 6;
        const auto s = static_cast<decade_state>((state - strict_state(0, one_1)) % 6);
        const unsigned one = 2 * decade + 1, fifth = one + 1, ten = one + 2;
        if (rank == one) {
            switch (s) {
            case one_1: return strict_state(decade, two_1s);
            case five: return strict_state(decade, five_1);
            case five_1: return strict_state(decade, five_2s);
            case two_1s: case five_2s: return strict_state(decade, finished);
            case finished: return strict_malformed;
            }
        }
        if ((rank == fifth || rank == ten) && s == one_1)
            return strict_state(decade, finished); // IV, IX
    }
    // A lower decade starts, with its 1 or its 5.
    const unsigned lower = (rank - 1) / 2;
    if (rank < top && lower < decade)
        return strict_state(lower, rank % 2 == 1 ? one_1 : five);
    return strict_malformed;
}

} // namespace roman::detail

#endif

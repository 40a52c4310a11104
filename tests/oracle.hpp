// What the fuzz targets check against: Roman digits valued apart from the
// module's tables, and a check that stops the fuzzer when it fails.
#ifndef ROMTOL_TESTS_ORACLE_HPP
#define ROMTOL_TESTS_ORACLE_HPP

#include <cstdio>
#include <cstdlib>

inline void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline long letter_value(char c)
{
    switch (c) {
    case 'i': case 'I': return 1;
    case 'v': case 'V': return 5;
    case 'x': case 'X': return 10;
    case 'l': case 'L': return 50;
    case 'c': case 'C': return 100;
    case 'd': case 'D': return 500;
    case 'm': case 'M': return 1000;
    default: return 0;
    }
}

// The first byte at or after p that is no digit.
inline const char *end_of_digits(const char *p)
{
    while (letter_value(*p) != 0)
        ++p;
    return p;
}

// The digits in [first, last), each negative when the next is strictly
// greater and positive otherwise.
inline long evaluate(const char *first, const char *last)
{
    long total = 0;
    for (const char *p = first; p != last; ++p) {
        const long value = letter_value(*p);
        total += p + 1 != last && letter_value(p[1]) > value ? -value : value;
    }
    return total;
}

#endif

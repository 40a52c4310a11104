/* Roman numerals from C: romtol() and is_roman(), in the manner of strtol();
 * ltorom(), which writes a numeral, and romtonum() and romtonumf(), which
 * validate one in the manner of OpenBSD's strtonum(). The same header serves
 * C (C99 or later) and C++. */
#ifndef ROMTOL_H
#define ROMTOL_H

#include <stddef.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The library's only exported names, when it is built as a shared one. On
 * Windows a DLL exports them and its users import them: CMake defines
 * romtol_EXPORTS while it builds the DLL, and ROMTOL_SHARED for the users of
 * the shared library. */
#if defined(_WIN32) && defined(romtol_EXPORTS)
#define ROMTOL_API __declspec(dllexport)
#elif defined(_WIN32) && defined(ROMTOL_SHARED)
#define ROMTOL_API __declspec(dllimport)
#elif defined(__GNUC__)
#define ROMTOL_API __attribute__((visibility("default")))
#else
#define ROMTOL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Converts the Roman numeral at the start of nptr, after any white space
 * (isspace()), and returns its value; 0 when there is no digit. The digits are
 * the letters I V X L C D M in either case; each counts negative when the
 * digit after it is strictly greater and positive otherwise, so MCMXCIV is
 * 1994 and IIX is 10: the numeral's form is not checked.
 *
 * When endptr is not null, *endptr is set to the first byte not converted:
 * the NUL or the first byte that is no digit, after the white space skipped
 * even when no digit follows. A null nptr returns 0 and sets *endptr to null.
 *
 * A value beyond LONG_MAX returns LONG_MAX and sets errno to ERANGE, with
 * *endptr past every digit; otherwise errno is left as it was. No state is
 * kept and nothing is allocated: the function is safe to call from several
 * threads. */
ROMTOL_API long romtol(const char *nptr, char **endptr);

/* True exactly when c is one of the fourteen digit letters i v x l c d m and
 * I V X L C D M, in any locale. c is a char converted to int or an unsigned
 * char value: only its low eight bits count. */
ROMTOL_API bool is_roman(int c);

/* The flags of ltorom(): lower case; Unicode's Number Forms in UTF-8
 * (U+2160 ..., and past M the ranks of 5000 to 100,000, so 4000 is "\u216F\u2181");
 * and the spreadsheets' concise forms 1 to 4 (499 is LDVLIV at 1, ID at 4). */
#define ROMTOL_LOWER 1
#define ROMTOL_UNICODE 2
#define ROMTOL_CONCISE(n) ((n) << 2)

/* And the numerals past 3999 and zero, for ltorom() and romtonumf(): the
 * vinculum, a bar over the letters of the thousands from 4000 to 3,999,999,
 * as U+0305 COMBINING OVERLINE after each ("I\u0305V\u0305VIII" is 4008) or
 * as one underscore after them ("IV_VIII"); the apostrophus to 399,999, the
 * ASCII form of U+2181 to U+2188 ("|))" is 5000, "((|))" 10,000); and N for
 * 0. The marks take ASCII letters and the classic form: one of them at most,
 * without ROMTOL_UNICODE or a concise form. */
#define ROMTOL_VINCULUM 0x100
#define ROMTOL_VINCULUM_ASCII 0x200
#define ROMTOL_APOSTROPHUS 0x400
#define ROMTOL_ZERO 0x800

/* Writes the canonical numeral of value into buf, followed by a NUL, and
 * returns its length (without the NUL): value / 1000 letters M, then the
 * hundreds, tens and units each in its usual form, so 1994 is MCMXCIV. flags
 * is 0, or any of ROMTOL_LOWER, ROMTOL_UNICODE and one ROMTOL_CONCISE(n) for
 * n from 1 to 4, or ROMTOL_LOWER, one of the marks and ROMTOL_ZERO; sizes
 * count bytes, not letters.
 *
 * When the numeral and its NUL do not fit in size bytes, it writes no letter
 * (a truncated numeral would be another valid one), only a NUL at buf[0] when
 * size is not 0, and still returns the length: ltorom(NULL, 0, v, 0) + 1 is
 * the size to allocate. A value below 1 has no numeral (but 0 with
 * ROMTOL_ZERO), nor one past the range of a mark: it returns 0, sets errno
 * to EDOM and stores a NUL at buf[0] when size is not 0; so does an unknown
 * flag or a mark with a flag it does not take, with EINVAL. 0 is never the
 * length of a numeral. */
ROMTOL_API size_t ltorom(char *buf, size_t size, long value, int flags);

/* Validates s as strtonum() validates a decimal number: s must be exactly
 * one canonical numeral, as ltorom() writes it, in either case, with no
 * white space and nothing after it, and its value must lie in [minval,
 * maxval]. Returns the value and sets *errstr to NULL (when errstr is not
 * NULL). On failure returns 0 and sets *errstr and errno: "invalid" and
 * EINVAL for anything but a canonical numeral (an empty or NULL s included)
 * or for minval > maxval; "too small" and ERANGE below minval; "too large"
 * and ERANGE above maxval or beyond LLONG_MAX. No locale, no allocation, no
 * state: safe to call from several threads. */
ROMTOL_API long long romtonum(const char *s, long long minval, long long maxval, const char **errstr);

/* romtonum() that also takes what flags name: ROMTOL_UNICODE for Unicode's
 * Number Forms beside the ASCII letters; ROMTOL_VINCULUM or
 * ROMTOL_VINCULUM_ASCII for the vinculum, in either of its forms;
 * ROMTOL_APOSTROPHUS; ROMTOL_ZERO for N, which is 0. s must be exactly what
 * ltorom() writes with those flags (in either case; ROMTOL_LOWER is allowed
 * and changes nothing), and its value lie in [minval, maxval]. Fails as
 * romtonum() does, and with "invalid" and EINVAL for a concise form or an
 * unknown flag. */
ROMTOL_API long long romtonumf(const char *s, long long minval, long long maxval, int flags, const char **errstr);

/* Compares a and b in natural order, as strcmp() does but for the numbers:
 * a run of digits, and a Roman numeral where its context makes it one
 * (Rocky IV, Chapter XII, Henry VIII, Final Fantasy X), compare by value,
 * before any other byte; the bytes between them as unsigned bytes; where
 * all of that is equal, the plain bytes. Negative, zero (only for equal
 * strings) or positive. A total order for qsort() and bsearch(), the same
 * whatever the locale; no allocation, no state. */
ROMTOL_API int romtol_natcmp(const char *a, const char *b);

#ifdef __cplusplus
}
#endif

#endif

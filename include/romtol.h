/* Roman numerals from C: romtol() and is_roman(), in the manner of strtol().
 * The same header serves C (C99 or later) and C++. */
#ifndef ROMTOL_H
#define ROMTOL_H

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

#ifdef __cplusplus
}
#endif

#endif

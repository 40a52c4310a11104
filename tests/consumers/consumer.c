/* A C program built against the installed header and library: reading,
 * writing and validating numerals. */
#include <romtol.h>

#include <stdio.h>
#include <string.h>

/* Calls the C functions on known input and prints what they give before checking it, so a failing
   run still shows its values; the exit status is 0 only if all checks hold. */
int main(void)
{
    char *end = NULL;
    char numeral[16];
    /* Starts non-null, so the NULL check below passes only if the successful call cleared it. */
    const char *errstr = "unset";
    const long year = romtol("  MCMXCIV and on", &end);
    const size_t length = ltorom(numeral, sizeof numeral, 2026, ROMTOL_LOWER);
    const long long strict = romtonum("MMXXVI", 1, 3999, &errstr);
    const char *refused = NULL;
    romtonum("IIX", 1, 3999, &refused);
    printf("%ld %s %lld %s\n", year, numeral, strict, refused);
    /* The length of 6 leaves out the NUL that strcmp() needs after "mmxxvi". */
    return year == 1994 && strcmp(end, " and on") == 0 && is_roman('x') && length == 6 &&
                   strcmp(numeral, "mmxxvi") == 0 && strict == 2026 && errstr == NULL &&
                   refused != NULL && strcmp(refused, "invalid") == 0
               ? 0
               : 1;
}

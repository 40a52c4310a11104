/* The header and the library used from plain C99: romtol(), is_roman(),
 * ltorom(), romtonum(), romtonumf() and romtol_natcmp(). */
#include <romtol.h>

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs the C functions against tables of inputs and expected results, then checks that written
   numerals read back to the same number and that a shuffled list sorts into natural order. The
   checks report through expect(), which prints a message and counts the failure instead of
   stopping, so one run can show several. The count is shared by all the tests and decides the exit
   status in main(). Because the functions leave errno alone on success, tests that look at it set
   it to 0 first. */
static int failures;

static void expect(int ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

/* One result of romtonum() or romtonumf(): the value, and errstr and errno
   as set (errstr NULL and errno 0 where the string is valid). */
static void expect_strtonum_result(const char *name, long long value, const char *errstr, long long want_value,
                                   const char *want_errstr, int want_errno)
{
    expect(value == want_value, name);
    /* The caller must have set errno to 0 before the call under test. For a valid string
       want_errno is not looked at. */
    if (want_errstr == NULL) {
        expect(errstr == NULL && errno == 0, name);
    } else {
        /* The NULL test comes first so that a missing message counts as a failure instead of
           reaching strcmp(). */
        expect(errstr != NULL && strcmp(errstr, want_errstr) == 0, name);
        expect(errno == want_errno, name);
    }
}

static void test_romtol(void)
{
    /* Two blanks and seven letters: the end must land at offset 9, on the blank before "rest". */
    const char *text = "  MCMXCIV rest";
    char *end = NULL;
    bool b;
    errno = 0;
    expect(romtol(text, &end) == 1994, "value of MCMXCIV");
    expect(end == text + 9, "end after the digits");
    expect(errno == 0, "errno untouched");
    /* end still points into text from the first call, so finding NULL in it shows that it was
       written. */
    expect(romtol(NULL, &end) == 0 && end == NULL, "null input");
    expect(is_roman('x') && is_roman('M'), "digit letters");
    expect(!is_roman('a') && !is_roman('\0') && !is_roman(-1), "other codes");
    b = is_roman('v');
    expect(b == true, "bool result");
}

/* A numeral written into a buffer of exactly its size, one byte more, one
 * byte short, and none at all. */
static void test_ltorom_sizes(long value, int flags, const char *numeral)
{
    /* The buffer must hold the numeral, its NUL and one guard byte. The longest in the table,
       399999 with ROMTOL_APOSTROPHUS, has 45 bytes, so the guard is buf[46]. */
    const size_t length = strlen(numeral);
    char buf[64];
    errno = 0;
    /* The filler shows which bytes a call touched: a '#' that survives was not written. */
    memset(buf, '#', sizeof buf);
    /* length + 1 is the smallest size that fits, since ltorom() writes the letters only when the
       length is less than the size. */
    expect(ltorom(buf, length + 1, value, flags) == length && strcmp(buf, numeral) == 0, numeral);
    expect(buf[length + 1] == '#', "nothing written after the NUL");
    expect(ltorom(buf, sizeof buf, value, flags) == length && strcmp(buf, numeral) == 0, "a larger buffer");
    /* Filled again because the calls above left letters in the buffer, which would hide a stray
       write. */
    memset(buf, '#', sizeof buf);
    expect(ltorom(buf, length, value, flags) == length, "one byte short: the length all the same");
    /* Holds for a one-letter numeral too: with "I" the size is 1, so buf[0] is the whole buffer
       and buf[1] lies beyond it. */
    expect(buf[0] == '\0' && buf[1] == '#', "one byte short: no letter, a NUL at buf[0]");
    /* With size 0 nothing is stored, not even a NUL, which is why a null buffer is allowed. */
    expect(ltorom(NULL, 0, value, flags) == length, "size 0 with NULL: the length");
    expect(errno == 0, "errno untouched on success");
}

static void test_ltorom(void)
{
    /* Values from 1 to 3999 with no flag but ROMTOL_LOWER take the table lookup in ltorom(); the
       other rows, and the calls with a short buffer, go through the general writer. Without a
       mark, thousands are a run of M: 12345 is twelve of them and then CCCXLV. */
    static const struct {
        long value;
        int flags;
        const char *numeral;
    } cases[] = {
        {1, 0, "I"},
        {4, 0, "IV"},
        {14, ROMTOL_LOWER, "xiv"},
        {1994, 0, "MCMXCIV"},
        {2026, ROMTOL_LOWER, "mmxxvi"},
        {3888, 0, "MMMDCCCLXXXVIII"},
        {4000, 0, "MMMM"},
        {12345, 0, "MMMMMMMMMMMMCCCXLV"},
        /* The spreadsheets' forms, and Unicode's Number Forms: sizes in bytes. */
        {499, ROMTOL_CONCISE(1), "LDVLIV"},
        {499, ROMTOL_CONCISE(4) | ROMTOL_LOWER, "id"},
        {1999, ROMTOL_CONCISE(4), "MIM"},
        {4000, ROMTOL_UNICODE, "\xe2\x85\xaf\xe2\x86\x81"},                 /* U+216F U+2181 */
        {14, ROMTOL_UNICODE | ROMTOL_LOWER, "\xe2\x85\xb9\xe2\x85\xb0\xe2\x85\xb4"}, /* U+2179 U+2170 U+2174 */
        {45, ROMTOL_UNICODE | ROMTOL_CONCISE(1), "\xe2\x85\xa4\xe2\x85\xac"},    /* U+2164 U+216C */
        /* The marks past 3999, and N. */
        {4008, ROMTOL_VINCULUM, "I\xcc\x85V\xcc\x85VIII"},
        {3999, ROMTOL_VINCULUM, "MMMCMXCIX"},
        {3999999, ROMTOL_VINCULUM_ASCII, "MMMCMXCIX_CMXCIX"},
        {60023, ROMTOL_VINCULUM_ASCII | ROMTOL_LOWER, "lx_xxiii"},
        {5000, ROMTOL_APOSTROPHUS, "|))"},
        {399999, ROMTOL_APOSTROPHUS, "(((|)))(((|)))(((|)))((|))(((|)))M((|))CMXCIX"},
        {0, ROMTOL_ZERO, "N"},
        {0, ROMTOL_ZERO | ROMTOL_LOWER | ROMTOL_APOSTROPHUS, "n"},
        {4000, ROMTOL_ZERO, "MMMM"},
    };
    /* Flags are judged before the value, so EDOM appears only with flags that are valid together.
       The limits sit one past the largest numerals written above: 4000000 for the vinculum and
       400000 for the apostrophus. Two marks at once, or a mark with Unicode letters or a concise
       form, give EINVAL although each flag is valid alone. */
    static const struct {
        long value;
        int flags;
        int error;
    } failing[] = {
        {0, 0, EDOM},
        {-1, 0, EDOM},
        {LONG_MIN, 0, EDOM},
        {14, 64, EINVAL},
        {14, ROMTOL_LOWER | (1 << 30), EINVAL},
        {14, -1, EINVAL},
        {14, ROMTOL_CONCISE(5), EINVAL},
        {14, ROMTOL_CONCISE(7) | ROMTOL_UNICODE, EINVAL},
        {14, 32, EINVAL},
        {-1, ROMTOL_ZERO, EDOM},
        {0, ROMTOL_VINCULUM, EDOM},
        {4000000, ROMTOL_VINCULUM, EDOM},
        {400000, ROMTOL_APOSTROPHUS, EDOM},
        {14, ROMTOL_VINCULUM | ROMTOL_APOSTROPHUS, EINVAL},
        {14, ROMTOL_VINCULUM | ROMTOL_VINCULUM_ASCII, EINVAL},
        {14, ROMTOL_VINCULUM | ROMTOL_UNICODE, EINVAL},
        {14, ROMTOL_APOSTROPHUS | ROMTOL_CONCISE(1), EINVAL},
        {14, 0x1000, EINVAL},
    };
    char buf[8];
    size_t i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        test_ltorom_sizes(cases[i].value, cases[i].flags, cases[i].numeral);
    for (i = 0; i < sizeof failing / sizeof failing[0]; ++i) {
        /* Filled anew for each row, since the previous call put a NUL at buf[0]. */
        memset(buf, '#', sizeof buf);
        errno = 0;
        expect(ltorom(buf, sizeof buf, failing[i].value, failing[i].flags) == 0, "no numeral: 0");
        expect(errno == failing[i].error, "no numeral: errno");
        expect(buf[0] == '\0' && buf[1] == '#', "no numeral: a NUL at buf[0] and nothing else");
        /* Cleared again so that the error must come from this call and not from the one before. */
        errno = 0;
        expect(ltorom(NULL, 0, failing[i].value, failing[i].flags) == 0 && errno == failing[i].error,
               "no numeral, size 0 with NULL");
    }
    /* LONG_MAX ends in 807 (64 bits) or 647 (32 bits): DCCCVII or DCXLVII,
     * seven letters after the M. Computed, not written. */
    errno = 0;
    /* Size 0 only measures, so the length of a numeral far too long to store can be checked
       without a buffer for it. */
    expect(ltorom(NULL, 0, LONG_MAX, 0) == (size_t)(LONG_MAX / 1000) + 7 && errno == 0, "LONG_MAX");
    expect(ltorom(buf, sizeof buf, LONG_MAX, 0) == (size_t)(LONG_MAX / 1000) + 7 && buf[0] == '\0',
           "LONG_MAX into a small buffer");
    /* In Unicode the top letter is 100,000: LONG_MAX / 100000 of it, three
     * bytes each, then the rest (36,854,775,807 leaves 75,807, and 2,147,483,647
     * leaves 83,647). */
    expect(ltorom(NULL, 0, LONG_MAX, ROMTOL_UNICODE) > 3 * (size_t)(LONG_MAX / 100000), "LONG_MAX in Unicode");
}

static void test_romtonum(void)
{
    /* The limits are inclusive, as "I" from 1 to 1 shows. A numeral past 3999 is still well
       formed, so "MMMM" is 4000 under a wide limit and "too large" under 3999, never "invalid".
       Failing rows expect the value 0. */
    static const struct {
        const char *s;
        long long minval, maxval;
        long long value;
        const char *errstr; /* NULL: valid */
        int error;
    } cases[] = {
        {"MCMXCIV", 1, 3999, 1994, NULL, 0},
        {"mcmxciv", 1, 3999, 1994, NULL, 0},
        {"MmXxVi", 1, 3999, 2026, NULL, 0},
        {"I", 1, 1, 1, NULL, 0},
        {"MMMM", 1, LLONG_MAX, 4000, NULL, 0},
        {"IIII", 1, 3999, 0, "invalid", EINVAL},
        {"IIX", 1, 3999, 0, "invalid", EINVAL},
        {"", 1, 3999, 0, "invalid", EINVAL},
        {" XIV", 1, 3999, 0, "invalid", EINVAL},
        {"XIV ", 1, 3999, 0, "invalid", EINVAL},
        {"XIVa", 1, 3999, 0, "invalid", EINVAL},
        {"14", 1, 3999, 0, "invalid", EINVAL},
        {NULL, 1, 3999, 0, "invalid", EINVAL},
        {"XIV", 20, 10, 0, "invalid", EINVAL}, /* minval > maxval */
        {"XIV", 15, 3999, 0, "too small", ERANGE},
        {"XIV", 1, 13, 0, "too large", ERANGE},
        {"MMMM", -5, 3999, 0, "too large", ERANGE},
        {"MMMMMMMMMM", LLONG_MIN, -1, 0, "too large", ERANGE},
    };
    size_t i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        /* A value that is neither NULL nor a real message, so a call that forgets to store its
           result is noticed. */
        const char *errstr = "unset";
        /* The name may be printed with %s, which must not be given a null pointer. */
        const char *name = cases[i].s != NULL ? cases[i].s : "(null)";
        long long value;
        errno = 0;
        value = romtonum(cases[i].s, cases[i].minval, cases[i].maxval, &errstr);
        expect_strtonum_result(name, value, errstr, cases[i].value, cases[i].errstr, cases[i].error);
        errno = 0;
        /* A caller may pass no errstr; the value must be the same as with one. */
        expect(romtonum(cases[i].s, cases[i].minval, cases[i].maxval, NULL) == cases[i].value, "NULL errstr");
    }
}

static void test_romtonumf(void)
{
    /* The rows need no errno column, as the message implies it. In "((|))(((|)))M((|))VII" the
       pairs subtract: 100000 - 10000 is 90000, 10000 - 1000 is 9000, and VII makes 99007. The same
       text can be valid or not by flags alone, as IV_VIII and N show. */
    static const struct {
        const char *s;
        long long minval, maxval;
        int flags;
        long long value;
        const char *errstr; /* NULL: valid */
    } cases[] = {
        {"MCMXCIV", 1, 3999, 0, 1994, NULL},
        {"I\xcc\x85V\xcc\x85VIII", 1, 3999999, ROMTOL_VINCULUM, 4008, NULL},
        {"IV_VIII", 1, 3999999, ROMTOL_VINCULUM, 4008, NULL}, /* either form of the vinculum */
        {"iv_viii", 1, 3999999, ROMTOL_VINCULUM_ASCII, 4008, NULL},
        {"IV_VIII", 1, 3999999, 0, 0, "invalid"},
        {"X_VV", 1, 3999999, ROMTOL_VINCULUM_ASCII, 0, "invalid"},
        {"L_X_XXIII", 1, 3999999, ROMTOL_VINCULUM_ASCII, 0, "invalid"}, /* not what ltorom() writes */
        {"((|))(((|)))M((|))VII", 1, 399999, ROMTOL_APOSTROPHUS, 99007, NULL},
        {"((|)", 1, 399999, ROMTOL_APOSTROPHUS, 0, "invalid"},
        {"(|)", 1, 399999, ROMTOL_APOSTROPHUS, 0, "invalid"},
        {"N", 0, 10, ROMTOL_ZERO, 0, NULL},
        {"N", 1, 10, ROMTOL_ZERO, 0, "too small"},
        {"N", 0, 10, 0, 0, "invalid"},
        {"\xe2\x85\xaf\xe2\x86\x81", 1, 9999, ROMTOL_UNICODE | ROMTOL_APOSTROPHUS, 4000, NULL},
        {"V\xcc\x85", 1, 4999, ROMTOL_VINCULUM, 0, "too large"},
        {"XIV", 1, 3999, ROMTOL_CONCISE(1), 0, "invalid"},
        {"XIV", 1, 3999, 0x1000, 0, "invalid"},
        {NULL, 1, 3999, ROMTOL_ZERO, 0, "invalid"},
    };
    size_t i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const char *errstr = "unset";
        const char *name = cases[i].s != NULL ? cases[i].s : "(null)";
        long long value;
        errno = 0;
        value = romtonumf(cases[i].s, cases[i].minval, cases[i].maxval, cases[i].flags, &errstr);
        /* "invalid" goes with EINVAL and both range messages with ERANGE. Valid rows also pass
           ERANGE here, but the helper ignores it when no message is expected. */
        expect_strtonum_result(name, value, errstr, cases[i].value, cases[i].errstr,
                               cases[i].errstr != NULL && strcmp(cases[i].errstr, "invalid") == 0 ? EINVAL : ERANGE);
    }
}

/* What ltorom() writes, romtonum() reads back, in either case. */
static void test_round_trip(void)
{
    /* Ample for this range: the longest numeral up to 3999 is MMMDCCCLXXXVIII, fifteen letters and
       a NUL. */
    char buf[32];
    long n;
    for (n = 1; n <= 3999; ++n) {
        const char *errstr = "unset";
        /* Even numbers are written in lower case and odd ones in upper case, so one pass covers
           both. */
        ltorom(buf, sizeof buf, n, n % 2 == 0 ? ROMTOL_LOWER : 0);
        if (romtonum(buf, 1, 3999, &errstr) != n || errstr != NULL) {
            /* One report is enough; going on could print the same message thousands of times. */
            expect(0, "ltorom then romtonum");
            break;
        }
    }
    /* And the marks through romtonumf(), with the flags that wrote them. */
    for (n = 0; n <= 3999999; n += 997) {
        static const int flags[] = {ROMTOL_VINCULUM, ROMTOL_VINCULUM_ASCII | ROMTOL_LOWER, ROMTOL_APOSTROPHUS};
        /* Room for the marked forms: 3888888 with barred letters takes fifteen letters of three
           bytes and twelve of one, 57 bytes before the NUL. */
        char text[64];
        size_t f;
        for (f = 0; f < sizeof flags / sizeof flags[0]; ++f) {
            const char *errstr = "unset";
            /* The apostrophus ends at 399999 and the vinculum at 3999999. Past its limit a
               spelling has no numeral, so those numbers are skipped for that flag alone. */
            const long max = flags[f] == ROMTOL_APOSTROPHUS ? 399999 : 3999999;
            if (n > max)
                continue;
            /* ROMTOL_ZERO is needed because the loop starts at 0, which has no numeral without it. */
            ltorom(text, sizeof text, n, flags[f] | ROMTOL_ZERO);
            if (romtonumf(text, 0, max, flags[f] | ROMTOL_ZERO, &errstr) != n || errstr != NULL) {
                expect(0, "ltorom then romtonumf");
                /* Leaves both loops; a break would end only the inner one and the next number
                   could report again. */
                return;
            }
        }
    }
}

/* qsort() hands over the addresses of the array's elements. The elements are themselves string
   pointers, hence the extra level of indirection. */
static int natural(const void *a, const void *b)
{
    return romtol_natcmp(*(const char *const *)a, *(const char *const *)b);
}

/* Lists that qsort() puts in natural order from the wrong one. */
static void test_natcmp(void)
{
    /* The expected order, with numbers compared by value whether Roman or decimal: IX comes before
       10, and the Unicode numerals for 9 and 12 fall between 7 and 70. Entries of equal value
       still have a fixed order, 2 before II and 007 before 7. That matters because qsort() may
       leave elements that compare equal in either order. */
    static const char *const sorted[] = {"", "Chapter 2", "Chapter II", "Chapter IX", "Chapter 10",
                                         "Final Fantasy IX", "Final Fantasy X", "Henry V", "Henry VIII",
                                         "Rocky", "Rocky IV", "Rocky V", "Rocky Balboa", "file 007", "file 7",
                                         "file \xE2\x85\xA8", "file \xE2\x85\xAB", "file 70"};
    /* An enumerator is a constant expression in C, where a const variable is not, so lines is an
       ordinary array and not one of variable length. */
    enum { count = sizeof sorted / sizeof sorted[0] };
    const char *lines[count];
    size_t i;
    /* Starts from the exact reverse, so the sort has to move the entries. */
    for (i = 0; i < count; ++i)
        lines[i] = sorted[count - 1 - i];
    qsort(lines, count, sizeof lines[0], natural);
    for (i = 0; i < count; ++i)
        if (strcmp(lines[i], sorted[i]) != 0) {
            /* Shows both strings, the one found and the one expected, since the message from
               expect() does not say which position differs. */
            fprintf(stderr, "natural order: %s where %s\n", lines[i], sorted[i]);
            expect(0, "qsort with romtol_natcmp");
        }
    expect(romtol_natcmp("Part 2", "Part 2") == 0, "equal strings");
    /* Only the sign is tested, as with strcmp(), and in both directions so that swapping the
       arguments must reverse it. */
    expect(romtol_natcmp("a", "b") < 0 && romtol_natcmp("b", "a") > 0, "bytes as strcmp");
    /* II has to sit between 2 and 3: mixed spellings of neighbouring numbers must not split into
       separate groups. */
    expect(romtol_natcmp("Part 2", "Part II") < 0 && romtol_natcmp("Part II", "Part 3") < 0, "2 and II together");
}

int main(void)
{
    test_natcmp();
    test_romtol();
    test_ltorom();
    test_romtonum();
    test_romtonumf();
    test_round_trip();
    /* Reduced to 0 or 1 because an exit status keeps only its low eight bits on POSIX systems: 256
       failures returned as a count would look like success. */
    return failures == 0 ? 0 : 1;
}

/* The header and the library used from plain C. */
#include <romtol.h>

#include <errno.h>
#include <stdio.h>

static int failures;

static void expect(int ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void)
{
    const char *text = "  MCMXCIV rest";
    char *end = NULL;
    errno = 0;
    expect(romtol(text, &end) == 1994, "value of MCMXCIV");
    expect(end == text + 9, "end after the digits");
    expect(errno == 0, "errno untouched");
    expect(romtol(NULL, &end) == 0 && end == NULL, "null input");
    expect(is_roman('x') && is_roman('M'), "digit letters");
    expect(!is_roman('a') && !is_roman('\0') && !is_roman(-1), "other codes");
    bool b = is_roman('v');
    expect(b == true, "bool result");
    return failures == 0 ? 0 : 1;
}

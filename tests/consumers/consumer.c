/* A C program built against the installed header and library. */
#include <romtol.h>

#include <stdio.h>
#include <string.h>

int main(void)
{
    char *end = NULL;
    const long year = romtol("  MCMXCIV and on", &end);
    printf("%ld\n", year);
    return year == 1994 && strcmp(end, " and on") == 0 && is_roman('x') ? 0 : 1;
}

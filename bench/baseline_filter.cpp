// The straightforward driver: fgets() a chunk, printf() its report. Kept to
// measure roman-filter against and to check that both print the same.
#include <romtol.h>

#include <cstdio>
#include <cstring>

int main()
{
    char s[25];
    char *endptr = nullptr;
    while (std::fgets(s, sizeof s, stdin) != nullptr) {
        if ((endptr = std::strchr(s, '\n')) != nullptr)
            *endptr = '\0';
        const long n = romtol(s, &endptr);
        std::printf("romtol():  %s -> %ld\tRemainder = [%s]\n", s, n, endptr);
    }
    return 0;
}

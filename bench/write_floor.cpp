// The floor of roman-filter's time into a file: writing as many bytes as
// its finished output has, in writes of 128 KiB from one buffer (which holds
// the output's first 128 KiB), through the same write_all(). Nothing is
// read but that first block, and nothing made: what roman-filter takes
// beyond this is the cost of reading its input and making its output.
//
//     write_floor < FINISHED-OUTPUT > OUT
#include "common/io.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

int main()
{
    static char block[std::size_t{1} << 17];
    struct stat input {};
    if (fstat(STDIN_FILENO, &input) != 0 || !S_ISREG(input.st_mode)) {
        std::fputs("write_floor: standard input is not a regular file\n", stderr);
        return 1;
    }
    std::size_t filled = 0;
    for (ssize_t got = 1; got > 0 && filled < sizeof block; filled += static_cast<std::size_t>(got)) {
        got = read_some(fd_source(STDIN_FILENO), block + filled, sizeof block - filled);
        if (got < 0) {
            std::perror("read");
            return 1;
        }
    }
    const byte_sink out = fd_sink(STDOUT_FILENO);
    for (auto left = static_cast<std::size_t>(input.st_size); left > 0;) {
        const std::size_t size = left < sizeof block ? left : sizeof block;
        if (!write_all(out, block, size)) {
            std::perror("write");
            return 1;
        }
        left -= size;
    }
    return 0;
}

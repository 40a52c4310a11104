// The floor of roman-filter's time into a file: copying output that is
// already finished, in the blocks roman-filter writes into a file, through
// the same reads and writes. What roman-filter adds to that is the cost of
// making its output.
//
//     write_floor < FINISHED-OUTPUT > OUT
#include "common/io.hpp"
#include "roman-filter/filter_lines.hpp"

#include <unistd.h>

#include <cstdio>

int main()
{
    static char block[file_block_size];
    const byte_source in = fd_source(STDIN_FILENO);
    const byte_sink out = fd_sink(STDOUT_FILENO);
    for (;;) {
        const ssize_t got = read_some(in, block, sizeof block);
        if (got < 0) {
            std::perror("read");
            return 1;
        }
        if (got == 0)
            return 0;
        if (!write_all(out, block, static_cast<std::size_t>(got))) {
            std::perror("write");
            return 1;
        }
    }
}

// filter_driver INPUT_SIZE OUTPUT_SIZE MAX_READ MAX_WRITE [eintr]: the loop of
// roman-filter from standard input to standard output with buffers of the
// given sizes, reading at most MAX_READ bytes a call and writing at most
// MAX_WRITE; with eintr, every other call fails with EINTR first. Refills
// and flushes then fall inside chunks and between any two reports.
#include "filter_lines.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct limits {
    std::size_t max_read;
    std::size_t max_write;
    bool eintr;
    unsigned calls;
};

bool interrupt(limits &l)
{
    if (l.eintr && l.calls++ % 2 == 0) {
        errno = EINTR;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fputs("usage: filter_driver INPUT_SIZE OUTPUT_SIZE MAX_READ MAX_WRITE [eintr]\n", stderr);
        return 2;
    }
    buffer_sizes sizes;
    sizes.input = std::strtoul(argv[1], nullptr, 10);
    sizes.output = std::strtoul(argv[2], nullptr, 10);
    limits l{std::strtoul(argv[3], nullptr, 10), std::strtoul(argv[4], nullptr, 10),
             argc > 5 && std::strcmp(argv[5], "eintr") == 0, 0};
    const auto read_some = [](void *context, char *buffer, std::size_t size) -> ssize_t {
        auto &lim = *static_cast<limits *>(context);
        if (interrupt(lim))
            return -1;
        return ::read(STDIN_FILENO, buffer, size < lim.max_read ? size : lim.max_read);
    };
    const auto write_some = [](void *context, const char *data, std::size_t size) -> ssize_t {
        auto &lim = *static_cast<limits *>(context);
        if (interrupt(lim))
            return -1;
        return ::write(STDOUT_FILENO, data, size < lim.max_write ? size : lim.max_write);
    };
    const stream_failure failure = filter_lines({read_some, &l, true}, {write_some, &l}, sizes);
    if (failure != stream_failure::none) {
        std::perror(failure == stream_failure::read ? "read" : "write");
        return 1;
    }
    return 0;
}

// The loop of roman-filter: each chunk of input becomes one report line.
#ifndef FILTER_LINES_HPP
#define FILTER_LINES_HPP

#include <cstddef>
#include <sys/types.h>

enum class stream_failure { none, read, write };

// Where the bytes come from: read() as read(2) does it (the count, 0 at the
// end, -1 with errno on failure), and whether a read may wait for input that
// has not arrived yet (anything but a regular file).
struct byte_source {
    ssize_t (*read)(void *context, char *buffer, std::size_t size);
    void *context;
    bool may_wait;
};

// Where the reports go: write() as write(2) does it, which may write less
// than it was given.
struct byte_sink {
    ssize_t (*write)(void *context, const char *data, std::size_t size);
    void *context;
};

// How much input is read, and output gathered, at a time. Small sizes serve
// the tests: the input must hold a chunk (24 bytes), the output a report (84).
inline constexpr std::size_t max_input_size = std::size_t{1} << 17;
inline constexpr std::size_t max_output_size = std::size_t{1} << 18;
inline constexpr std::size_t min_input_size = 24;
inline constexpr std::size_t min_output_size = 84;
struct buffer_sizes {
    std::size_t input = max_input_size;
    std::size_t output = max_output_size;
};

// Cuts the input into chunks as fgets() with a buffer of 25 bytes would: up
// to and including a line feed, or 24 bytes of a longer line. Writes for each
//     romtol():  <line> -> <value>\tRemainder = [<remainder>]\n
// where <line> is the chunk without its line feed, up to its first NUL, and
// <value> and <remainder> are what romtol() makes of it. Reads and writes in
// blocks, but before a read that may wait it writes out every report it
// holds. Stops at the end of the input or at the first failure, which it
// returns with errno as the failing call left it; the reports of every whole
// chunk read before a read failure are written first. An interrupted read or
// write (EINTR) is tried again, and a short write is completed.
stream_failure filter_lines(byte_source in, byte_sink out, buffer_sizes sizes = {});

// filter_lines() from one file descriptor to another, with read(2) and
// write(2).
stream_failure filter_fds(int in, int out, buffer_sizes sizes = {});

#endif

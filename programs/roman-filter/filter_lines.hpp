// The loop of roman-filter: each chunk of input becomes one report line.
#ifndef ROMTOL_PROGRAMS_FILTER_LINES_HPP
#define ROMTOL_PROGRAMS_FILTER_LINES_HPP

#include "common/io.hpp"

#include <cstddef>

// What stopped the loop: the end of the input (none), or the first read or
// write that failed, with the errno it failed with.
enum class failed_call { none, read, write };
struct stream_failure {
    failed_call what = failed_call::none;
    int error = 0;
};

// How much input is read, and output gathered, at a time. Small sizes serve
// the tests: the input must hold a chunk (24 bytes), the output a report (84).
inline constexpr std::size_t max_input_size = std::size_t{1} << 17;
inline constexpr std::size_t max_output_size = std::size_t{1} << 18;
inline constexpr std::size_t min_input_size = 24;
inline constexpr std::size_t min_output_size = 84;
// Into a regular file, the output goes in two blocks of at most this size:
// one fills while the other is written, in a thread of its own. The larger
// the blocks, the fewer times that thread sleeps and is woken again (each
// time some microseconds of system time, and on a virtual machine as long
// again before it runs); two of 192 KiB keep the peak resident size under
// 2 MiB.
inline constexpr std::size_t file_block_size = std::size_t{3} << 16;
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
// returns; the reports of every whole chunk read before a read failure are
// written first. An interrupted read or write (EINTR) is tried again, and a
// short write is completed.
stream_failure filter_lines(byte_source in, byte_sink out, buffer_sizes sizes = {});

#endif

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
// Into a regular file, with more than one processor, the work is shared
// by worker_count workers (the caller and threads), each of which reads a
// slice of the input of at most slice_size bytes in its turn, makes its
// reports into a block of its own of at most worker_block_size bytes, and
// writes them in its turn: a write copies the reports into the page cache
// from the processor that made them. Writes there end where the file
// reaches a multiple of file_unit (or of the block size, where that is
// less), what a slice's reports run past that going on before the next
// slice's: writes that end inside such a unit went into the page cache a
// fifth slower. Slices are as large as the peak resident size allows
// (under 2 MiB), so that the workers rarely wait for each other.
inline constexpr unsigned worker_count = 2;
inline constexpr std::size_t slice_size = std::size_t{1} << 15;
inline constexpr std::size_t worker_block_size = std::size_t{5} << 15;
inline constexpr std::size_t file_unit = std::size_t{1} << 16;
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
// holds (side by side, every report of what was read before is written
// without waiting for more input). Stops at the end of the input or at the first failure, which it
// returns; the reports of every whole chunk read before a read failure are
// written first. An interrupted read or write (EINTR) is tried again, and a
// short write is completed.
stream_failure filter_lines(byte_source in, byte_sink out, buffer_sizes sizes = {});

#endif

// The loop of roman-filter: each chunk of input becomes one report line.
#ifndef FILTER_LINES_HPP
#define FILTER_LINES_HPP

#include <cstddef>
#include <cstdio>

// A chunk is a line, or up to 24 bytes of a longer one.
inline constexpr int chunk_capacity = 25; // 24 bytes and the NUL

// The longest report: the label, 24 bytes of line, the arrow, the digits of
// a long, the second label, 24 bytes of remainder, and the closing "]\n".
inline constexpr std::size_t report_capacity = 11 + 24 + 4 + 20 + 14 + 24 + 2;

// Writes to report, without a NUL, the report on the NUL-terminated line:
// "romtol():  <line> -> <value>\tRemainder = [<remainder>]\n", where the
// value and the remainder are what romtol() gives for line. The line must be
// at most 24 bytes long. Returns the number of bytes written.
std::size_t format_report(const char *line, char *report);

enum class stream_failure { none, read, write };

// Reads in chunks of at most 24 bytes, up to and including a line feed, and
// writes one report per chunk, the line feed removed; a NUL in a chunk ends
// its line there. Stops at the end of the input or the first failure, which
// it returns with errno as the failing call left it. It does not flush out.
stream_failure filter_lines(std::FILE *in, std::FILE *out);

#endif

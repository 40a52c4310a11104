// The loop of roman-filter: each chunk of input becomes one report line.
#ifndef FILTER_LINES_HPP
#define FILTER_LINES_HPP

#include <cstdio>

enum class stream_failure { none, read, write };

// Reads in with fgets() in chunks of at most 24 bytes, up to and including a
// line feed, and writes to out, with one fwrite() per chunk, the report
//     romtol():  <line> -> <value>\tRemainder = [<remainder>]\n
// where <line> is the chunk without its line feed, up to its first NUL, and
// <value> and <remainder> are what romtol() makes of it. Stops at the end of
// the input or at the first failure, which it returns with errno as the
// failing call left it. It does not flush out.
stream_failure filter_lines(std::FILE *in, std::FILE *out);

#endif

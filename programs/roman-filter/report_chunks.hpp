// The inner loop of roman-filter: each whole chunk of input becomes one
// report line. Where the processor may have SSSE3 (x86-64), it is built
// twice from one source, for SSE2 and for SSSE3, and the caller takes the
// build the processor runs.
#ifndef ROMTOL_PROGRAMS_REPORT_CHUNKS_HPP
#define ROMTOL_PROGRAMS_REPORT_CHUNKS_HPP

#include <cstddef>

inline constexpr std::size_t max_line = 24;
inline constexpr std::size_t max_digits = 5; // 24 M make 24000, the most a line holds
// "romtol():  ", the line, " -> ", the value, "\tRemainder = [", the rest, "]\n".
inline constexpr std::size_t max_report = 11 + max_line + 4 + max_digits + 14 + max_line + 2;

// Every copy moves a fixed number of bytes, more than it keeps: a chunk's
// text is copied as 32 bytes, from a place up to 24 bytes into the chunk.
// The input has input_slack bytes to read after its end, the reports
// output_slack bytes of room after theirs.
inline constexpr std::size_t copy_size = 32;
inline constexpr std::size_t input_slack = max_line + copy_size;
inline constexpr std::size_t output_slack = copy_size;

struct progress {
    const char *input; // the first chunk not reported
    char *reports;     // the end of the reports
    bool full;         // stopped for want of room for a report
};

// Reports the chunks from p on, until the input runs out (at_end: there is
// no more to come, and a chunk may end there without a line feed) or the
// reports reach full; any_nul: whether [p, end) holds a NUL.
progress report_chunks(const char *p, const char *end, bool at_end, bool any_nul, char *reports,
                       const char *full);
#ifdef ROMTOL_SSSE3_LOOP
// The same, built for processors with SSSE3.
progress report_chunks_ssse3(const char *p, const char *end, bool at_end, bool any_nul, char *reports,
                             const char *full);
#endif

#endif

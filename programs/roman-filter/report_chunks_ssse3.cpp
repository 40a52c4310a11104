// report_chunks_ssse3(): the inner loop of report_chunks.cpp, built for
// SSSE3 by the functions' attributes, beside the plain build in the same
// program.
#define ROMTOL_LOOP_FOR_SSSE3
#include "report_chunks.cpp"

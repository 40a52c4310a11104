// The FILE operands of roman-filter, read as one stream, as cat FILE...
// would give it to a pipe: "-" is standard input. A FILE that cannot be
// opened or read, or that is the output itself, is said on standard error
// ("roman-filter: FILE: reason") and skipped, and the rest read on.
#ifndef ROMTOL_PROGRAMS_FILE_INPUTS_HPP
#define ROMTOL_PROGRAMS_FILE_INPUTS_HPP

#include "common/io.hpp"

struct file_inputs {
    char *const *names;
    int count;
    int output;          // the descriptor written to, which no input may be
    int next = 0;        // the next name to open
    int fd = -1;         // the one being read, -1 between files
    bool failed = false; // some FILE was said and skipped
};

// A source over the files in turn. It fails only with EINTR, which the
// caller's read_some() tries again; every other failure is said and skipped.
byte_source file_source(file_inputs &files);

#endif

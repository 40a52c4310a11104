// The FILE operands of roman-filter, read as one stream, as cat FILE...
// would give it to a pipe: "-" is standard input. A FILE that cannot be
// opened or read, or that is the output itself, is said on standard error
// ("roman-filter: FILE: reason") and skipped, and the rest read on. And
// standard input and output, kept from being taken by a FILE where they
// are closed.
#ifndef ROMTOL_PROGRAMS_FILE_INPUTS_HPP
#define ROMTOL_PROGRAMS_FILE_INPUTS_HPP

#include "common/io.hpp"

struct file_inputs {
    char *const *names;
    int count;
    int output;          // the descriptor written to, which no input may be
    bool input_closed;   // standard input was closed: "-" fails with EBADF
    int next = 0;        // the next name to open
    int fd = -1;         // the one being read, -1 between files
    bool failed = false; // some FILE was said and skipped
};

// Which of standard input and output were closed at the start. Where any
// of descriptors 0, 1 and 2 is closed, /dev/null is opened in its place, so
// that no FILE opened later takes its number: "-" would read that FILE
// again, and the output would go into it (or refuse it as the input).
struct standard_streams {
    bool input_closed;
    bool output_closed;
};
standard_streams reserve_standard_streams();

// Standard input and output as a source and a sink. Closed at the start,
// each read or write of them fails with EBADF, as it would have.
byte_source standard_input(standard_streams streams);
byte_sink standard_output(standard_streams streams);

// A source over the files in turn. It fails only with EINTR, which the
// caller's read_some() tries again; every other failure is said and skipped.
byte_source file_source(file_inputs &files);

#endif

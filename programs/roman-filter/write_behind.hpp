// Writes blocks in a thread of its own while the caller fills the next one.
// Into a regular file a write copies the block into the page cache, which
// takes about as long as making it; side by side, the two overlap. The
// caller owns the blocks and fills them in turn, so nothing is copied.
#ifndef ROMTOL_PROGRAMS_WRITE_BEHIND_HPP
#define ROMTOL_PROGRAMS_WRITE_BEHIND_HPP

#include "common/io.hpp"

#include <cstddef>

struct write_behind_state;

struct write_behind {
    byte_sink sink;
    write_behind_state *state = nullptr; // the thread, once one is started
    bool unthreaded = false;             // every block written by the caller
    int error = 0;                       // the errno of the first failed write
};

// Whether this build can write in the background at all.
extern const bool write_behind_supported;

// Hands size bytes at data over to be written, after the block handed over
// before them is written: data must stay as it is until the next call.
// Starts the thread at the first call; unthreaded, where one cannot be
// started, or where this build has no threads, writes every block itself
// before it returns. Nothing is done for no bytes. False once a write has failed, with
// errno set to that failure; from then on nothing more is written.
bool hand_over(write_behind &w, const char *data, std::size_t size);

// Waits until every block handed over is written, and ends the thread.
// False once a write has failed, with errno set to that failure.
bool finish_writes(write_behind &w);

#endif

// Writes in a thread of its own while the caller works on the next block.
// Into a regular file a write copies the block into the page cache, which
// takes about as long as making it; side by side with the loop, they
// overlap. The caller owns the blocks and uses them in turn, so nothing is
// copied.
#ifndef ROMTOL_PROGRAMS_BACKGROUND_IO_HPP
#define ROMTOL_PROGRAMS_BACKGROUND_IO_HPP

#include "common/io.hpp"

#include <cstddef>

struct background_state;

struct background_io {
    byte_sink sink;
    background_state *state = nullptr; // the thread, once one is started
    bool unthreaded = false;           // every write made by the caller
    int error = 0;                     // the errno of the first failed write
};

// Whether this build can write in the background at all.
extern const bool background_io_supported;

// Hands size bytes at data over to be written, after the block handed over
// before them is written: data must stay as it is until the next call.
// Starts the thread at the first call; unthreaded, where one cannot be
// started, or where this build has no threads, writes every block itself
// before it returns. Nothing is done for no bytes. False once a write has
// failed, with errno set to that failure; from then on nothing more is
// written.
bool hand_over(background_io &io, const char *data, std::size_t size);

// Waits until every block handed over is written, and ends the thread.
// False once a write has failed, with errno set to that failure.
bool finish_io(background_io &io);

#endif

// Reads and writes in a thread of their own while the caller works on other
// blocks. Into a regular file a write copies the block into the page cache,
// which takes about as long as making it, and a read from one copies the
// input out of it; side by side with the loop, they overlap. The caller owns
// the blocks and uses them in turn, so nothing is copied.
#ifndef ROMTOL_PROGRAMS_BACKGROUND_IO_HPP
#define ROMTOL_PROGRAMS_BACKGROUND_IO_HPP

#include "common/io.hpp"

#include <cstddef>

struct background_state;

struct background_io {
    byte_source source;
    byte_sink sink;
    background_state *state = nullptr; // the thread, once one is started
    bool unthreaded = false;           // every call made by the caller
    int error = 0;                     // the errno of the first failed write
    char *read_buffer = nullptr;       // the read that start_read() asks for,
    std::size_t read_size = 0;         // where it is made by the caller
};

// Whether this build can read and write in the background at all.
extern const bool background_io_supported;

// Hands size bytes at data over to be written, after the block handed over
// before them is written: data must stay as it is until the next call.
// Starts the thread at the first call; unthreaded, where one cannot be
// started, or where this build has no threads, writes every block itself
// before it returns. Nothing is done for no bytes. False once a write has
// failed, with errno set to that failure; from then on nothing more is
// written.
bool hand_over(background_io &io, const char *data, std::size_t size);

// Asks for one read of up to size bytes from the source into buffer, which
// is the reader's until finish_read(): one read at a time. Unthreaded, the
// read waits for finish_read().
void start_read(background_io &io, char *buffer, std::size_t size);

// What the read asked for got, once it is done: as read_some() gives it.
ssize_t finish_read(background_io &io);

// Waits until every block handed over is written and the read asked for is
// done, and ends the thread. False once a write has failed, with errno set to
// that failure.
bool finish_io(background_io &io);

#endif

// What the programs share for input and output: a seam through which tests
// feed them bytes and take their output, the reads and writes that survive
// signals and short writes, a buffered output, and binary mode on Windows.
#ifndef ROMTOL_PROGRAMS_IO_HPP
#define ROMTOL_PROGRAMS_IO_HPP

#include <sys/types.h>

#include <cstddef>
#include <cstring>

// Where the bytes come from: read() as read(2) does it (the count, 0 at the
// end, -1 with errno on failure), and whether a read may wait for input that
// has not arrived yet.
struct byte_source {
    ssize_t (*read)(void *context, char *buffer, std::size_t size);
    void *context;
    bool may_wait;
};

// Where the output goes: write() as write(2) does it, which may write less
// than it was given; and whether it goes into a regular file, where nobody
// waits for it as they may at a pipe or a terminal.
struct byte_sink {
    ssize_t (*write)(void *context, const char *data, std::size_t size);
    void *context;
    bool regular_file = false;
    off_t position = 0; // in a regular file, where the next write lands
};

// read(2) and write(2) on a file descriptor. A read from anything but a
// regular file may wait; a sink knows whether it writes to one, and where.
// On a descriptor left non-blocking, a call that would block (EAGAIN) waits
// with poll() until the descriptor is ready, and is made again.
byte_source fd_source(int fd);
ssize_t read_fd(int fd, char *buffer, std::size_t size);
byte_sink fd_sink(int fd);
bool read_may_wait(int fd);

// Whether reading in and writing out would feed the output back into the
// input, as GNU cat decides it: both the same regular file, and in not yet
// at the end of it (cat < f >> f would grow f for ever).
bool input_is_output(int in, int out);

// One read, tried again while it is interrupted (EINTR).
ssize_t read_some(byte_source in, char *buffer, std::size_t size);

// Writes all of data: completes short writes and tries interrupted ones
// again. A write that writes nothing fails with ENOSPC, as gnulib's
// full_write() has it, rather than being tried for ever. False on failure,
// with errno set.
bool write_all(byte_sink out, const char *data, std::size_t size);

// Output gathered in the caller's storage and written in blocks. After the
// first failed write, nothing more is written: error holds its errno.
struct output_buffer {
    byte_sink sink;
    char *data;
    std::size_t capacity;
    std::size_t size = 0;
    int error = 0;
};

// Writes out what out holds and empties it. False once a write has failed,
// with errno set to that failure.
bool flush(output_buffer &out);

// Appends size bytes, flushing first when they do not fit. Inline where
// they fit: roman appends every result through it.
void put_flushing(output_buffer &out, const char *data, std::size_t size);

inline void put(output_buffer &out, const char *data, std::size_t size)
{
    if (out.capacity - out.size >= size) [[likely]] {
        std::memcpy(out.data + out.size, data, size);
        out.size += size;
        return;
    }
    put_flushing(out, data, size);
}

// Room for size bytes (at most out.capacity) after what out holds, flushing
// first where there is less: for a result written in place, then counted in
// out.size, without a copy.
inline char *room_for(output_buffer &out, std::size_t size)
{
    if (out.capacity - out.size < size) [[unlikely]]
        flush(out);
    return out.data + out.size;
}

// On Windows, standard input and output carry bytes as they are, as
// everywhere else: no CR added before a line feed, none taken away.
void use_binary_stdio();

#endif

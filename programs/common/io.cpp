#include "io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <poll.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#endif

namespace {

// The descriptor itself is the context: nothing to keep alive.
void *as_context(int fd)
{
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(fd));
}

int as_fd(void *context)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(context));
}

// Whether a call that failed should be made again: it would have blocked on
// a non-blocking descriptor, which is ready now.
bool ready_after_waiting(int fd, bool reading)
{
#ifdef _WIN32
    static_cast<void>(fd);
    static_cast<void>(reading);
    return false;
#else
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    pollfd wait{fd, static_cast<short>(reading ? POLLIN : POLLOUT), 0};
    while (poll(&wait, 1, -1) < 0)
        if (errno != EINTR)
            return false;
    return true;
#endif
}

bool is_regular_file(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Where the next write to a regular file lands: at its end where it is open
// for appending, else at the descriptor's offset.
off_t write_position(int fd, const struct stat &status)
{
#ifdef _WIN32
    static_cast<void>(status); // no F_GETFL there: the offset is all to go by
#else
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_APPEND) != 0)
        return status.st_size;
#endif
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    return offset < 0 ? 0 : offset;
}

} // namespace

bool read_may_wait(int fd)
{
    return !is_regular_file(fd);
}

// ssize_t, as on Windows read() and write() give an int.
ssize_t read_fd(int fd, char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || !ready_after_waiting(fd, true))
            return got;
    }
}

byte_source fd_source(int fd)
{
    const auto read_context = [](void *context, char *buffer, std::size_t size) {
        return read_fd(as_fd(context), buffer, size);
    };
    return {read_context, as_context(fd), read_may_wait(fd)};
}

byte_sink fd_sink(int fd)
{
    const auto write_fd = [](void *context, const char *data, std::size_t size) -> ssize_t {
        for (;;) {
            const ssize_t written = ::write(as_fd(context), data, size);
            if (written >= 0 || !ready_after_waiting(as_fd(context), false))
                return written;
        }
    };
    byte_sink sink{write_fd, as_context(fd)};
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        sink.regular_file = true;
        sink.position = write_position(fd, status);
    }
    return sink;
}

bool input_is_output(int in, int out)
{
#ifdef _WIN32
    // No inode numbers there: every file would look the same.
    static_cast<void>(in);
    static_cast<void>(out);
    return false;
#else
    struct stat in_status {}, out_status {};
    if (fstat(in, &in_status) != 0 || fstat(out, &out_status) != 0)
        return false;
    if (!S_ISREG(in_status.st_mode) || !S_ISREG(out_status.st_mode) || in_status.st_dev != out_status.st_dev ||
        in_status.st_ino != out_status.st_ino)
        return false;
    const off_t position = lseek(in, 0, SEEK_CUR);
    return position >= 0 && position < in_status.st_size;
#endif
}

ssize_t read_some(byte_source in, char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = in.read(in.context, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool write_all(byte_sink out, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = out.write(out.context, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool flush(output_buffer &out)
{
    if (out.error == 0 && out.size > 0 && !write_all(out.sink, out.data, out.size))
        out.error = errno;
    out.size = 0;
    if (out.error != 0)
        errno = out.error;
    return out.error == 0;
}

void put_flushing(output_buffer &out, const char *data, std::size_t size)
{
    flush(out);
    if (size > out.capacity) {
        if (out.error == 0 && !write_all(out.sink, data, size))
            out.error = errno;
        return;
    }
    std::memcpy(out.data + out.size, data, size);
    out.size += size;
}

void use_binary_stdio()
{
#ifdef _WIN32
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#endif
}

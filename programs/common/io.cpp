#include "io.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#ifdef _WIN32
#include <fcntl.h>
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

} // namespace

bool read_may_wait(int fd)
{
    struct stat status {};
    return fstat(fd, &status) != 0 || !S_ISREG(status.st_mode);
}

byte_source fd_source(int fd)
{
    // ssize_t, as on Windows read() and write() give an int.
    const auto read_fd = [](void *context, char *buffer, std::size_t size) -> ssize_t {
        return ::read(as_fd(context), buffer, size);
    };
    return {read_fd, as_context(fd), read_may_wait(fd)};
}

byte_sink fd_sink(int fd)
{
    const auto write_fd = [](void *context, const char *data, std::size_t size) -> ssize_t {
        return ::write(as_fd(context), data, size);
    };
    return {write_fd, as_context(fd)};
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

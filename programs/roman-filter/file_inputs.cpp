#include "file_inputs.hpp"

#include "common/messages.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

#ifndef O_BINARY
constexpr int O_BINARY = 0; // bytes as they are, on Windows
#endif

bool is_stdin(const char *name)
{
    return std::strcmp(name, "-") == 0;
}

void close_current(file_inputs &files)
{
    if (files.fd != STDIN_FILENO)
        close(files.fd);
    files.fd = -1;
}

// Opens the next file that can be read, or returns false at the end.
bool open_next(file_inputs &files)
{
    while (files.next < files.count) {
        const char *name = files.names[files.next++];
        if (is_stdin(name) && files.input_closed) {
            fail("roman-filter", name, EBADF);
            files.failed = true;
            continue;
        }
        files.fd = is_stdin(name) ? STDIN_FILENO : open(name, O_RDONLY | O_BINARY);
        if (files.fd < 0) {
            fail("roman-filter", name, errno);
            files.failed = true;
            continue;
        }
        if (input_is_output(files.fd, files.output)) {
            fail("roman-filter", name, "input file is output file");
            files.failed = true;
            close_current(files);
            continue;
        }
        return true;
    }
    return false;
}

ssize_t read_files(void *context, char *buffer, std::size_t size)
{
    auto &files = *static_cast<file_inputs *>(context);
    for (;;) {
        if (files.fd < 0 && !open_next(files))
            return 0;
        const ssize_t got = read_fd(files.fd, buffer, size);
        if (got > 0)
            return got;
        if (got < 0 && errno == EINTR)
            return -1;
        if (got < 0) {
            fail("roman-filter", files.names[files.next - 1], errno);
            files.failed = true;
        }
        close_current(files);
    }
}

ssize_t read_closed(void *, char *, std::size_t)
{
    errno = EBADF;
    return -1;
}

ssize_t write_closed(void *, const char *, std::size_t)
{
    errno = EBADF;
    return -1;
}

} // namespace

standard_streams reserve_standard_streams()
{
    bool closed[3] = {};
#ifdef F_GETFD
    for (int fd = 0; fd < 3; ++fd)
        closed[fd] = fcntl(fd, F_GETFD) < 0 && errno == EBADF;
    // Each open takes the lowest free number: the closed ones, in turn.
    for (int fd = 0; fd < 3; ++fd) {
        if (closed[fd])
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
#endif
    return {closed[0], closed[1]};
}

byte_source standard_input(standard_streams streams)
{
    if (!streams.input_closed)
        return fd_source(STDIN_FILENO);
    // As a read of a closed descriptor would be taken: one that may wait.
    return {read_closed, nullptr, true};
}

byte_sink standard_output(standard_streams streams)
{
    if (!streams.output_closed)
        return fd_sink(STDOUT_FILENO);
    return {write_closed, nullptr};
}

byte_source file_source(file_inputs &files)
{
    // Reads may wait unless every FILE is a regular file (or a "-" that
    // fails at once).
    bool may_wait = false;
    for (int i = 0; i < files.count; ++i) {
        struct stat status {};
        const char *name = files.names[i];
        if (is_stdin(name))
            may_wait |= !files.input_closed && read_may_wait(STDIN_FILENO);
        else
            may_wait |= stat(name, &status) == 0 && !S_ISREG(status.st_mode);
    }
    return {read_files, &files, may_wait};
}

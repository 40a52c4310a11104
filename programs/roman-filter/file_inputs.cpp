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

void say(const char *name, const char *reason)
{
    const escaped shown(name, false);
    write_message({"roman-filter: ", shown.view(), ": ", reason});
}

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
        files.fd = is_stdin(name) ? STDIN_FILENO : open(name, O_RDONLY | O_BINARY);
        if (files.fd < 0) {
            say(name, std::strerror(errno));
            files.failed = true;
            continue;
        }
        if (input_is_output(files.fd, files.output)) {
            say(name, "input file is output file");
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
            say(files.names[files.next - 1], std::strerror(errno));
            files.failed = true;
        }
        close_current(files);
    }
}

} // namespace

byte_source file_source(file_inputs &files)
{
    // Reads may wait unless every FILE is a regular file.
    bool may_wait = false;
    for (int i = 0; i < files.count; ++i) {
        struct stat status {};
        const char *name = files.names[i];
        may_wait |= is_stdin(name) ? read_may_wait(STDIN_FILENO) : stat(name, &status) == 0 && !S_ISREG(status.st_mode);
    }
    return {read_files, &files, may_wait};
}

// roman-filter: reads standard input and reports, for each line (or each
// piece of at most 24 bytes of a longer line), the value of the Roman numeral
// at its start and the text after it. Arguments are ignored.
#include "filter_lines.hpp"

#include "common/io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int fail(const char *what, int error)
{
    std::fprintf(stderr, "roman-filter: %s: %s\n", what, std::strerror(error));
    return 1;
}

// A pipe of 1 MiB takes the reports in fewer, larger writes than the default
// 64 KiB. Where it is refused, the program is only slower.
void widen_pipe(int fd)
{
#ifdef F_SETPIPE_SZ
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode))
        fcntl(fd, F_SETPIPE_SZ, 1 << 20);
#else
    static_cast<void>(fd);
#endif
}

} // namespace

int main()
{
    use_binary_stdio();
    widen_pipe(STDOUT_FILENO);
    switch (filter_lines(fd_source(STDIN_FILENO), fd_sink(STDOUT_FILENO))) {
    case stream_failure::write:
        return fail("write error", errno);
    case stream_failure::read:
        return fail("read error", errno);
    case stream_failure::none:
        break;
    }
    return 0;
}

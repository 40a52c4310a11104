// roman-filter: reads standard input and reports, for each line (or each
// piece of at most 24 bytes of a longer line), the value of the Roman numeral
// at its start and the text after it. Arguments are ignored.
#include "filter_lines.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#endif

namespace {

int fail(const char *what, int error)
{
    std::fprintf(stderr, "roman-filter: %s: %s\n", what, std::strerror(error));
    return 1;
}

} // namespace

int main()
{
#if __has_include(<stdio_ext.h>)
    // One thread uses the streams: the lock that each call takes is waste.
    __fsetlocking(stdin, FSETLOCKING_BYCALLER);
    __fsetlocking(stdout, FSETLOCKING_BYCALLER);
#endif
    const stream_failure failure = filter_lines(stdin, stdout);
    const int error = errno;
    if (failure == stream_failure::write)
        return fail("write error", error);
    // What is still buffered must reach its file too. A close that fails only
    // because standard output was never open, with nothing left to write, is
    // no error.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("write error", errno);
    if (std::fclose(stdout) != 0 && errno != EBADF)
        return fail("write error", errno);
    if (failure == stream_failure::read)
        return fail("read error", error);
    return 0;
}

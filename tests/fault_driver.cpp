// fault_driver LOOP MAX_READ MAX_WRITE [OPTION]...: the loop of roman-filter
// (LOOP filter) or the line reader of roman (LOOP roman), from standard input
// to standard output, reading at most MAX_READ bytes a call and writing at
// most MAX_WRITE. Options:
//   eintr          every other read and write fails with EINTR first
//   input=N        roman-filter's input buffer, N bytes (24 at least)
//   output=N       roman-filter's output buffer, N bytes (84 at least)
//   eio-after=N    once N bytes have been read, reads fail with EIO
//   stall-after=N  once N bytes have been written, writes write nothing
//                  (return 0)
//   regular        reads never wait, as from a regular file: the loop holds
//                  its output across reads (by default it writes it out
//                  before each read, as for a pipe)
//   to-file        writes go as into a regular file: roman-filter's loop
//                  shares the work with a thread, each reading, reporting
//                  and writing slices of the input in turn
//   position=N     the output starts N bytes into the file, as into one
//                  opened there or appended to
//   log-writes     the size of each write, a line each, on standard error
// Refills and flushes then fall inside chunks and lines, and between any two
// results. Status 1 with "read: ..." or "write: ..." for a failure.
#include "roman-filter/filter_lines.hpp"
#include "roman/convert.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct faults {
    std::size_t max_read = 0;
    std::size_t max_write = 0;
    bool eintr = false;
    std::size_t eio_after = static_cast<std::size_t>(-1);
    std::size_t read_so_far = 0;
    std::size_t stall_after = static_cast<std::size_t>(-1);
    std::size_t written = 0;
    bool log_writes = false;
    std::atomic<unsigned> calls = 0; // reads and writes may run side by side
};

// How much of size bytes a call may move: at most most a call, and no
// further than limit, of which done are moved already.
std::size_t allowed(std::size_t size, std::size_t most, std::size_t done, std::size_t limit)
{
    return std::min({size, most, limit - done});
}

bool interrupt(faults &f)
{
    if (f.eintr && f.calls.fetch_add(1) % 2 == 0) {
        errno = EINTR;
        return true;
    }
    return false;
}

ssize_t read_some_bytes(void *context, char *buffer, std::size_t size)
{
    auto &f = *static_cast<faults *>(context);
    if (interrupt(f))
        return -1;
    if (f.read_so_far >= f.eio_after) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = ::read(STDIN_FILENO, buffer, allowed(size, f.max_read, f.read_so_far, f.eio_after));
    if (got > 0)
        f.read_so_far += static_cast<std::size_t>(got);
    return got;
}

ssize_t write_some_bytes(void *context, const char *data, std::size_t size)
{
    auto &f = *static_cast<faults *>(context);
    if (interrupt(f))
        return -1;
    if (f.written >= f.stall_after)
        return 0;
    const ssize_t put = ::write(STDOUT_FILENO, data, allowed(size, f.max_write, f.written, f.stall_after));
    if (put > 0)
        f.written += static_cast<std::size_t>(put);
    if (f.log_writes)
        std::fprintf(stderr, "%zd\n", put);
    return put;
}

int usage()
{
    std::fputs("usage: fault_driver filter|roman MAX_READ MAX_WRITE [eintr] [input=N] [output=N] "
               "[eio-after=N] [stall-after=N] [regular] [to-file] [position=N] [log-writes]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return usage();
    const std::string_view loop = argv[1];
    faults f;
    f.max_read = std::strtoul(argv[2], nullptr, 10);
    f.max_write = std::strtoul(argv[3], nullptr, 10);
    buffer_sizes sizes;
    bool may_wait = true;
    bool to_file = false;
    off_t position = 0;
    for (int i = 4; i < argc; ++i) {
        const std::string_view option = argv[i];
        const auto number = [&option] {
            return std::strtoul(option.data() + option.find('=') + 1, nullptr, 10);
        };
        if (option == "eintr")
            f.eintr = true;
        else if (option.starts_with("input="))
            sizes.input = number();
        else if (option.starts_with("output="))
            sizes.output = number();
        else if (option.starts_with("eio-after="))
            f.eio_after = number();
        else if (option.starts_with("stall-after="))
            f.stall_after = number();
        else if (option == "regular")
            may_wait = false;
        else if (option == "to-file")
            to_file = true;
        else if (option.starts_with("position="))
            position = static_cast<off_t>(number());
        else if (option == "log-writes")
            f.log_writes = true;
        else
            return usage();
    }
    const byte_source in{read_some_bytes, &f, may_wait};
    const byte_sink out{write_some_bytes, &f, to_file, position};
    if (loop == "filter") {
        const stream_failure failure = filter_lines(in, out, sizes);
        if (failure.what == failed_call::none)
            return 0;
        errno = failure.error;
        std::perror(failure.what == failed_call::read ? "read" : "write");
        return 1;
    }
    if (loop != "roman")
        return usage();
    static char storage[1 << 16];
    output_buffer buffer{out, storage, sizeof storage};
    const conversion_result result = convert_lines(in, settings{}, buffer);
    if (!flush(buffer)) {
        std::perror("write");
        return 1;
    }
    if (result.read_error != 0) {
        errno = result.read_error;
        std::perror("read");
        return 1;
    }
    return result.all_converted ? 0 : 1;
}

#include "background_io.hpp"

#include <cerrno>

namespace {

// Whether no write has failed; errno is the failure where one has.
bool succeeded(const background_io &io)
{
    if (io.error != 0)
        errno = io.error;
    return io.error == 0;
}

// A block written by the caller's thread, where no other writes them.
bool write_here(background_io &io, const char *data, std::size_t size)
{
    if (io.error == 0 && !write_all(io.sink, data, size))
        io.error = errno;
    return succeeded(io);
}

// The read asked for, made by the caller's thread.
void ask_here(background_io &io, char *buffer, std::size_t size)
{
    io.read_buffer = buffer;
    io.read_size = size;
}

ssize_t read_here(background_io &io)
{
    return read_some(io.source, io.read_buffer, io.read_size);
}

} // namespace

#if __has_include(<pthread.h>) && !defined(_WIN32)
#include <pthread.h>
#include <sched.h>

#include <atomic>

// One block to write and one read at a time. The caller asks for each by
// counting it in handed or asked; the thread makes it and counts it in
// written or read. Reads go first: they are short, and the loop waits for
// the next input sooner than for a block to be written.
struct background_state {
    pthread_t thread{};
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
    byte_source source{};
    byte_sink sink{};
    const char *data = nullptr;
    std::size_t size = 0;
    char *read_buffer = nullptr;
    std::size_t read_size = 0;
    ssize_t got = 0;    // the read's result, read once read == asked
    int read_error = 0; // and its errno
    std::atomic<unsigned> handed{0};
    std::atomic<unsigned> written{0};
    std::atomic<unsigned> asked{0};
    std::atomic<unsigned> read{0};
    std::atomic<bool> stop{false};
    int error = 0; // the first failed write's, read once written == handed
};

namespace {

// With one processor, spinning keeps from running what it waits for, and
// working in the background gains nothing. (sysconf() would read /sys, and
// bring more of the C library into memory than the whole thread does.)
bool several_processors()
{
#ifdef CPU_COUNT
    cpu_set_t processors;
    return sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1;
#else
    return true;
#endif
}

inline void pause_a_moment()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits until ready() holds. Filling a block of 128 KiB or writing one takes
// some 30 us, less than a thread that has gone to sleep may take to wake:
// the wait spins for a few such turns first (4096 pauses, 25 ns each on the
// AMD EPYC it was measured on), then sleeps until the other side wakes it.
// Spinning ten times longer made both sides slower.
template <class Ready>
void wait_for(background_state &s, Ready ready)
{
    for (unsigned spins = 0; spins < 4096; ++spins) {
        if (ready())
            return;
        pause_a_moment();
    }
    pthread_mutex_lock(&s.lock);
    while (!ready())
        pthread_cond_wait(&s.changed, &s.lock);
    pthread_mutex_unlock(&s.lock);
}

// Wakes the other side, should it sleep.
void wake(background_state &s)
{
    pthread_mutex_lock(&s.lock);
    pthread_cond_broadcast(&s.changed);
    pthread_mutex_unlock(&s.lock);
}

void *serve(void *context)
{
    auto &s = *static_cast<background_state *>(context);
    unsigned written = 0, read = 0;
    for (;;) {
        wait_for(s, [&] {
            return s.asked.load(std::memory_order_acquire) != read ||
                   s.handed.load(std::memory_order_acquire) != written || s.stop.load();
        });
        if (s.asked.load(std::memory_order_acquire) != read) {
            s.got = read_some(s.source, s.read_buffer, s.read_size);
            s.read_error = errno;
            s.read.store(++read, std::memory_order_release);
        } else if (s.handed.load(std::memory_order_acquire) != written) {
            if (s.error == 0 && !write_all(s.sink, s.data, s.size))
                s.error = errno;
            s.written.store(++written, std::memory_order_release);
        } else {
            return nullptr;
        }
        wake(s);
    }
}

// Far more than read_some() and write_all() take, and a multiple of the
// page size.
constexpr std::size_t thread_stack_size = std::size_t{1} << 17;

// roman-filter runs one loop at a time: one state will do, and no
// allocation.
background_state the_state;

// Starts the thread, unless it runs, or the caller does all, or no thread
// can start (and then the caller does all from now on).
void start_once(background_io &io)
{
    if (io.state != nullptr || io.unthreaded)
        return;
    io.unthreaded = true;
    background_state &s = the_state;
    s.source = io.source;
    s.sink = io.sink;
    s.handed = 0;
    s.written = 0;
    s.asked = 0;
    s.read = 0;
    s.stop = false;
    s.error = 0;
    if (!several_processors())
        return;
    // The thread needs little stack. The default, 8 MiB, may be backed by a
    // huge page at its first touch, which would double the resident size.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, thread_stack_size);
    const bool started = pthread_create(&s.thread, &attributes, serve, &s) == 0;
    pthread_attr_destroy(&attributes);
    if (started) {
        io.state = &s;
        io.unthreaded = false;
    }
}

// Waits until the thread has written every block handed over.
int wait_until_written(background_state &s)
{
    const unsigned handed = s.handed.load(std::memory_order_relaxed);
    wait_for(s, [&] { return s.written.load(std::memory_order_acquire) == handed; });
    return s.error;
}

// Whether the thread makes the read asked for: a read that may wait is made
// by the caller, who writes out what it holds before it.
bool reads_behind(const background_io &io)
{
    return io.state != nullptr && !io.source.may_wait;
}

} // namespace

const bool background_io_supported = true;

bool hand_over(background_io &io, const char *data, std::size_t size)
{
    if (size == 0)
        return succeeded(io);
    if (io.error == 0)
        start_once(io);
    background_state *const s = io.state;
    if (s == nullptr)
        return write_here(io, data, size);
    io.error = wait_until_written(*s);
    if (io.error == 0) {
        s->data = data;
        s->size = size;
        s->handed.fetch_add(1, std::memory_order_release);
        wake(*s);
    }
    return succeeded(io);
}

void start_read(background_io &io, char *buffer, std::size_t size)
{
    if (!io.source.may_wait)
        start_once(io);
    if (!reads_behind(io))
        return ask_here(io, buffer, size);
    background_state &s = *io.state;
    s.read_buffer = buffer;
    s.read_size = size;
    s.asked.fetch_add(1, std::memory_order_release);
    wake(s);
}

ssize_t finish_read(background_io &io)
{
    if (!reads_behind(io))
        return read_here(io);
    background_state &s = *io.state;
    const unsigned asked = s.asked.load(std::memory_order_relaxed);
    wait_for(s, [&] { return s.read.load(std::memory_order_acquire) == asked; });
    errno = s.read_error;
    return s.got;
}

bool finish_io(background_io &io)
{
    if (background_state *const s = io.state) {
        io.error = wait_until_written(*s);
        s->stop = true;
        wake(*s);
        pthread_join(s->thread, nullptr);
        io.state = nullptr;
    }
    return succeeded(io);
}

#else

// No threads: the caller writes each block before hand_over() returns, and
// reads in finish_read().
struct background_state {};
const bool background_io_supported = false;

bool hand_over(background_io &io, const char *data, std::size_t size)
{
    return size == 0 ? succeeded(io) : write_here(io, data, size);
}

void start_read(background_io &io, char *buffer, std::size_t size)
{
    ask_here(io, buffer, size);
}

ssize_t finish_read(background_io &io)
{
    return read_here(io);
}

bool finish_io(background_io &io)
{
    return succeeded(io);
}

#endif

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

} // namespace

#if __has_include(<pthread.h>) && !defined(_WIN32)
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstdint>

#ifdef __linux__
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// One block to write at a time. The caller hands a block over by counting
// it in handed, the thread counts it in written once written. Neither side
// spins: one with nothing to do sleeps until the other counts an event for
// it, and is woken only where it sleeps, so that a hand-over to a thread at
// work costs no system call.
// What one side sleeps on: a count of the events for it, and whether it
// sleeps.
struct wake_up {
    std::atomic<std::uint32_t> events{0};
    std::atomic<bool> sleeps{false};
};

struct background_state {
    pthread_t thread{};
    byte_sink sink{};
    const char *data = nullptr;
    std::size_t size = 0;
    std::atomic<unsigned> handed{0};
    std::atomic<unsigned> written{0};
    std::atomic<bool> stop{false};
    wake_up for_thread;
    wake_up for_caller;
    int error = 0; // the first failed write's, read once written == handed
};

namespace {

#ifdef __linux__
// Sleeps while events is still seen, unless woken for no reason.
void sleep_while(std::atomic<std::uint32_t> &events, std::uint32_t seen)
{
    syscall(SYS_futex, &events, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

void wake_sleeper(std::atomic<std::uint32_t> &events)
{
    syscall(SYS_futex, &events, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}
#else
pthread_mutex_t sleep_lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t woken = PTHREAD_COND_INITIALIZER;

void sleep_while(std::atomic<std::uint32_t> &events, std::uint32_t seen)
{
    pthread_mutex_lock(&sleep_lock);
    if (events.load() == seen)
        pthread_cond_wait(&woken, &sleep_lock);
    pthread_mutex_unlock(&sleep_lock);
}

void wake_sleeper(std::atomic<std::uint32_t> &)
{
    pthread_mutex_lock(&sleep_lock);
    pthread_cond_broadcast(&woken);
    pthread_mutex_unlock(&sleep_lock);
}
#endif

// Sleeps until ready() holds. The flag says that this side sleeps before
// ready() is looked at the last time; the other side changes what ready()
// looks at, counts an event, then looks at the flag (all sequentially
// consistent): either this side sees the change, or the other sees the
// flag and wakes it, and an event counted before this side sleeps keeps it
// from sleeping.
template <class Ready>
void sleep_until(wake_up &side, Ready ready)
{
    while (!ready()) {
        const std::uint32_t seen = side.events.load();
        side.sleeps.store(true);
        if (!ready())
            sleep_while(side.events, seen);
        side.sleeps.store(false);
    }
}

// Tells the other side of a change to what it waits for.
void wake(wake_up &side)
{
    side.events.fetch_add(1);
    if (side.sleeps.load())
        wake_sleeper(side.events);
}

// With one processor, the thread only takes turns with the caller: working
// in the background gains nothing. (sysconf() would read /sys, and bring
// more of the C library into memory than the whole thread does.)
bool several_processors()
{
#ifdef CPU_COUNT
    cpu_set_t processors;
    return sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1;
#else
    return true;
#endif
}

void *serve(void *context)
{
    auto &s = *static_cast<background_state *>(context);
    unsigned written = 0;
    for (;;) {
        sleep_until(s.for_thread, [&] { return s.handed.load() != written || s.stop.load(); });
        if (s.handed.load() == written)
            return nullptr;
        if (s.error == 0 && !write_all(s.sink, s.data, s.size))
            s.error = errno;
        s.written.store(++written);
        wake(s.for_caller);
    }
}

// Far more than write_all() takes, and a multiple of the page size.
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
    s.sink = io.sink;
    s.handed = 0;
    s.written = 0;
    s.stop = false;
    s.for_thread.sleeps = false;
    s.for_caller.sleeps = false;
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
    const unsigned handed = s.handed.load();
    sleep_until(s.for_caller, [&] { return s.written.load() == handed; });
    return s.error;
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
        s->handed.fetch_add(1);
        wake(s->for_thread);
    }
    return succeeded(io);
}

bool finish_io(background_io &io)
{
    if (background_state *const s = io.state) {
        io.error = wait_until_written(*s);
        s->stop.store(true);
        wake(s->for_thread);
        pthread_join(s->thread, nullptr);
        io.state = nullptr;
    }
    return succeeded(io);
}

#else

// No threads: the caller writes each block before hand_over() returns.
struct background_state {};
const bool background_io_supported = false;

bool hand_over(background_io &io, const char *data, std::size_t size)
{
    return size == 0 ? succeeded(io) : write_here(io, data, size);
}

bool finish_io(background_io &io)
{
    return succeeded(io);
}

#endif

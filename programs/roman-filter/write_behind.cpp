#include "write_behind.hpp"

#include <cerrno>

namespace {

// Whether no write has failed; errno is the failure where one has.
bool succeeded(const write_behind &w)
{
    if (w.error != 0)
        errno = w.error;
    return w.error == 0;
}

// A block written by the caller's thread, where no other writes them.
bool write_here(write_behind &w, const char *data, std::size_t size)
{
    if (w.error == 0 && !write_all(w.sink, data, size))
        w.error = errno;
    return succeeded(w);
}

} // namespace

#if __has_include(<pthread.h>) && !defined(_WIN32)
#include <pthread.h>
#include <sched.h>

#include <atomic>

// One block at a time. The caller hands one over by counting it in handed;
// the writer takes it, writes it and counts it in written.
struct write_behind_state {
    pthread_t thread{};
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
    byte_sink sink{};
    const char *data = nullptr;
    std::size_t size = 0;
    std::atomic<unsigned> handed{0};
    std::atomic<unsigned> written{0};
    std::atomic<bool> stop{false};
    int error = 0; // the writer's, read once written == handed
};

namespace {

// With one processor, spinning keeps from running what it waits for, and
// writing in the background gains nothing. (sysconf() would read /sys, and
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
void wait_for(write_behind_state &s, Ready ready)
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
void wake(write_behind_state &s)
{
    pthread_mutex_lock(&s.lock);
    pthread_cond_broadcast(&s.changed);
    pthread_mutex_unlock(&s.lock);
}

void *write_blocks(void *context)
{
    auto &s = *static_cast<write_behind_state *>(context);
    for (unsigned done = 0;; ++done) {
        wait_for(s, [&] { return s.handed.load(std::memory_order_acquire) != done || s.stop.load(); });
        if (s.handed.load(std::memory_order_acquire) == done)
            return nullptr;
        if (s.error == 0 && !write_all(s.sink, s.data, s.size))
            s.error = errno;
        s.written.store(done + 1, std::memory_order_release);
        wake(s);
    }
}

// Far more than write_all() takes, and a multiple of the page size.
constexpr std::size_t writer_stack_size = std::size_t{1} << 17;

// roman-filter runs one loop at a time: one state will do, and no
// allocation.
write_behind_state the_state;

bool start(write_behind &w)
{
    write_behind_state &s = the_state;
    s.sink = w.sink;
    s.handed = 0;
    s.written = 0;
    s.stop = false;
    s.error = 0;
    if (!several_processors())
        return false;
    // The writer needs little stack; the default is 8 MiB.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, writer_stack_size);
    const bool started = pthread_create(&s.thread, &attributes, write_blocks, &s) == 0;
    pthread_attr_destroy(&attributes);
    if (!started)
        return false;
    w.state = &s;
    return true;
}

// Waits until the writer has written every block handed over.
int wait_until_written(write_behind_state &s)
{
    const unsigned handed = s.handed.load(std::memory_order_relaxed);
    wait_for(s, [&] { return s.written.load(std::memory_order_acquire) == handed; });
    return s.error;
}

} // namespace

const bool write_behind_supported = true;

bool hand_over(write_behind &w, const char *data, std::size_t size)
{
    if (size == 0)
        return succeeded(w);
    if (w.error == 0 && w.state == nullptr && !w.unthreaded)
        w.unthreaded = !start(w);
    write_behind_state *const s = w.state;
    if (s == nullptr)
        return write_here(w, data, size);
    w.error = wait_until_written(*s);
    if (w.error == 0) {
        s->data = data;
        s->size = size;
        s->handed.fetch_add(1, std::memory_order_release);
        wake(*s);
    }
    return succeeded(w);
}

bool finish_writes(write_behind &w)
{
    if (write_behind_state *const s = w.state) {
        w.error = wait_until_written(*s);
        s->stop = true;
        wake(*s);
        pthread_join(s->thread, nullptr);
        w.state = nullptr;
    }
    return succeeded(w);
}

#else

// No threads: hand_over() writes each block before it returns.
struct write_behind_state {};
const bool write_behind_supported = false;

bool hand_over(write_behind &w, const char *data, std::size_t size)
{
    return size == 0 ? succeeded(w) : write_here(w, data, size);
}

bool finish_writes(write_behind &w)
{
    return succeeded(w);
}

#endif

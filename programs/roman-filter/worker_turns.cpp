#include "worker_turns.hpp"

#if __has_include(<pthread.h>) && !defined(_WIN32)
#include <pthread.h>
#include <sched.h>

#include <climits>
#include <cstddef>

#ifdef __linux__
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
// Sleeps while word is still seen, unless woken for no reason.
void sleep_while(std::atomic<std::uint32_t> &word, std::uint32_t seen)
{
    syscall(SYS_futex, &word, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

void wake_sleepers(std::atomic<std::uint32_t> &word)
{
    syscall(SYS_futex, &word, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}
#else
pthread_mutex_t sleep_lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t woken = PTHREAD_COND_INITIALIZER;

void sleep_while(std::atomic<std::uint32_t> &word, std::uint32_t seen)
{
    pthread_mutex_lock(&sleep_lock);
    if (word.load() == seen)
        pthread_cond_wait(&woken, &sleep_lock);
    pthread_mutex_unlock(&sleep_lock);
}

void wake_sleepers(std::atomic<std::uint32_t> &)
{
    pthread_mutex_lock(&sleep_lock);
    pthread_cond_broadcast(&woken);
    pthread_mutex_unlock(&sleep_lock);
}
#endif

// Far more than a worker takes, and a multiple of the page size. The
// default, 8 MiB, may be backed by a huge page at its first touch, which
// would double the resident size.
constexpr std::size_t thread_stack_size = std::size_t{1} << 17;

// roman-filter runs one set of workers at a time: fixed storage will do,
// and no allocation.
constexpr unsigned most_threads = 8;
pthread_t threads[most_threads];

struct start {
    void (*work)(void *, unsigned);
    void *context;
    unsigned worker;
};
start starts[most_threads];

void *run(void *context)
{
    const start &s = *static_cast<start *>(context);
    s.work(s.context, s.worker);
    return nullptr;
}

} // namespace

const bool worker_threads_supported = true;

// (sysconf() would read /sys, and bring more of the C library into memory
// than the threads do.)
bool several_processors()
{
#ifdef CPU_COUNT
    cpu_set_t processors;
    return sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1;
#else
    return true;
#endif
}

// The waiter counts itself a sleeper before it looks at the turn the last
// time; the passer changes the turn, then looks at the count (all
// sequentially consistent): either the waiter sees the new turn, or the
// passer sees the sleeper and wakes it; and a turn passed before the waiter
// sleeps keeps it from sleeping, the futex comparing the word first.
void wait_for_turn(turn &t, std::uint32_t mine)
{
    for (std::uint32_t seen = t.next.load(); seen != mine; seen = t.next.load()) {
        t.sleepers.fetch_add(1);
        seen = t.next.load();
        if (seen != mine)
            sleep_while(t.next, seen);
        t.sleepers.fetch_sub(1);
    }
}

void pass_turn(turn &t, std::uint32_t next)
{
    t.next.store(next);
    if (t.sleepers.load() != 0)
        wake_sleepers(t.next);
}

unsigned start_workers(void (*work)(void *, unsigned), void *context, unsigned count)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, thread_stack_size);
    unsigned started = 0;
    while (started + 1 < count && started < most_threads) {
        starts[started] = {work, context, started + 1};
        if (pthread_create(&threads[started], &attributes, run, &starts[started]) != 0)
            break;
        ++started;
    }
    pthread_attr_destroy(&attributes);
    return started;
}

void join_workers(unsigned started)
{
    for (unsigned i = 0; i < started; ++i)
        pthread_join(threads[i], nullptr);
}

#else

// No threads: the caller does all.
const bool worker_threads_supported = false;

bool several_processors()
{
    return false;
}

void wait_for_turn(turn &, std::uint32_t) {}

void pass_turn(turn &t, std::uint32_t next)
{
    t.next.store(next);
}

unsigned start_workers(void (*)(void *, unsigned), void *, unsigned)
{
    return 0;
}

void join_workers(unsigned) {}

#endif

// Threads that work side by side with the caller, and the turns they take
// at what they share. A turn is the number of the next piece of work
// allowed at something (reading the input, writing the output); each
// worker waits for the number of its own piece, then passes the turn on.
// Nobody spins: one that waits sleeps until the turn is passed to it, and
// is woken by one system call only where it sleeps, so that a turn passed
// to a worker still at work costs none.
#ifndef ROMTOL_PROGRAMS_WORKER_TURNS_HPP
#define ROMTOL_PROGRAMS_WORKER_TURNS_HPP

#include <atomic>
#include <cstdint>

// Whether this build can start threads at all.
extern const bool worker_threads_supported;

// Whether more than one processor may run this process: with one, threads
// would only take turns with each other.
bool several_processors();

struct turn {
    std::atomic<std::uint32_t> next{0}; // the number whose turn it is
    std::atomic<std::uint32_t> sleepers{0};
};

// Returns once the turn is mine.
void wait_for_turn(turn &t, std::uint32_t mine);

// Makes it the turn of next, waking whoever sleeps on the turn. What was
// written before is seen by the one whose turn it is once it has waited.
void pass_turn(turn &t, std::uint32_t next);

// Starts threads running work(context, i) for i = 1 up to count - 1, the
// caller being worker 0; returns how many started (they are the first).
unsigned start_workers(void (*work)(void *context, unsigned worker), void *context, unsigned count);

// Waits until the started threads have ended.
void join_workers(unsigned started);

#endif

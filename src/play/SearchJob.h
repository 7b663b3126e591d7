#pragma once

#include "play/Solver.h"
#include "world/World.h"

#include <atomic>
#include <memory>
#include <thread>

// A search on a thread of its own over a copy of the position, so that the
// window keeps drawing and taking input while it runs. Dropping the job
// stops the search: it looks at the stop after every state it explores, so
// the thread ends within one state's work and nobody waits on the rest.
class SearchJob {
public:
    SearchJob(const World& position, const SolveBounds& bounds);
    ~SearchJob();
    SearchJob(const SearchJob&) = delete;
    SearchJob& operator=(const SearchJob&) = delete;

    // Whether the search has ended; its result may be read from then on.
    bool finished() const { return shared->done.load(std::memory_order_acquire); }
    const SolveResult& result() const { return shared->result; }

private:
    struct Shared : SearchWatch {
        bool shouldStop() override { return stop.load(std::memory_order_relaxed); }

        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        SolveResult result;
    };

    std::unique_ptr<Shared> shared;
    std::thread thread;
};

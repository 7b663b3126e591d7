/*
 * Runs solveFrom on a thread over its own copy of the position; the destructor asks for a stop,
 * then joins.
 */
#include "play/SearchJob.h"

SearchJob::SearchJob(const World& position, const SolveBounds& bounds) : shared(std::make_unique<Shared>())
{
    thread = std::thread([watch = shared.get(), start = position, bounds] {
        watch->result = solveFrom(start, bounds, watch);
        // Stored after the result, with release, so whoever sees finished() true also sees the
        // whole result.
        watch->done.store(true, std::memory_order_release);
    });
}

SearchJob::~SearchJob()
{
    shared->stop.store(true, std::memory_order_relaxed);
    thread.join();
}

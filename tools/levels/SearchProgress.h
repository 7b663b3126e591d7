#pragma once

#include "play/Solver.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>

// Lines on the error stream while a long search runs, so that a designer
// sees it work and what it costs: nothing for the first few seconds, then
// about once a second the depth reached, the states kept and the memory they
// take against its bound.
class SearchProgress : public SearchWatch {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    SearchProgress(std::ostream& out, std::size_t maxBytes, Clock clock = std::chrono::steady_clock::now);

    // Whether a line is due; cheap enough to ask after every state.
    bool reportDue() override;
    void report(std::size_t depth, std::size_t states, std::size_t bytes) override;

private:
    std::ostream& out;
    std::size_t maxBytes;
    Clock clock;
    std::chrono::steady_clock::time_point nextLine;
};

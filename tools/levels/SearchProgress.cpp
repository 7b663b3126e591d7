/*
 * Prints progress lines for a long search and limits how often they come: reportDue compares the
 * clock with nextLine, and report writes a line and moves nextLine on.
 */
#include "SearchProgress.h"

#include <ostream>

namespace {

constexpr std::chrono::seconds quietStart{3};
constexpr std::chrono::seconds interval{1};

// Adds half a megabyte before the shift to round to the nearest: 1.5 MB gives 2, 1.4 MB gives 1.
std::size_t megabytes(std::size_t bytes) { return (bytes + (std::size_t{1} << 19)) >> 20; }

} // namespace

// The first time is read through this->clock, since the parameter of the same name has been moved
// from by then. This relies on clock being declared before nextLine.
SearchProgress::SearchProgress(std::ostream& out, std::size_t maxBytes, Clock clock)
    : out(out), maxBytes(maxBytes), clock(std::move(clock)), nextLine(this->clock() + quietStart)
{
}

bool SearchProgress::reportDue() { return clock() >= nextLine; }

void SearchProgress::report(std::size_t depth, std::size_t states, std::size_t bytes)
{
    out << "searching: depth " << depth << ", " << states << " states kept, " << megabytes(bytes) << " of "
        << megabytes(maxBytes) << " MB" << std::endl;
    // Counted from after the line was written, so a slow stream does not make lines bunch up.
    nextLine = clock() + interval;
}

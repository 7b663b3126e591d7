/*
 * Finds the cheapest open path cell by reading the whole table on each call, so it needs no list
 * of its own.
 */
#include "play/LinearScanFrontier.h"

std::optional<int> LinearScanFrontier::takeNext(const PathCells& cells)
{
    constexpr float none = 100000.0f;
    float bestF = none;
    float bestEstimate = none;
    std::optional<int> best;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const PathCell& cell = cells[tileIndex(col, row)];
            // A cost of -1 marks a cell the search has not reached.
            if (cell.closed || cell.cost == -1.0f)
                continue;
            const float f = cell.cost + cell.estimate;
            // On a full tie the cell scanned first stays.
            if (f < bestF || (f == bestF && cell.estimate < bestEstimate)) {
                bestF = f;
                bestEstimate = cell.estimate;
                best = tileIndex(col, row);
            }
        }
    }
    return bestF == none ? std::nullopt : best;
}

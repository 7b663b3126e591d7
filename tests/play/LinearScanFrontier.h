#pragma once

#include "play/EnemyPath.h"

// The search's next cell chosen literally: a scan of every cell, rows outer
// and columns inner, for the open cell with the smallest f, then the smallest
// estimate. The reference the game's PathQueue must agree with.
class LinearScanFrontier final : public PathFrontier {
public:
    void clear() override {}
    void add(const PathCells&, int) override {}
    std::optional<int> takeNext(const PathCells& cells) override;
};

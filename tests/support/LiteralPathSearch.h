#pragma once

#include "play/EnemyPath.h"

// The search exactly as the rules state it: every cell cleared for every
// enemy, each next cell chosen by a scan of all cells (rows outer, columns
// inner) for the open one with the smallest f, then the smallest estimate,
// and the step rules asked of the tiles each time. The reference the game's
// EnemyPathSearch must agree with.
class LiteralPathSearch final : public PathSearch {
public:
    void startTurn(const World&) override {}
    std::optional<Cell> nextCellTowardPlayer(const World& world, const Enemy& enemy) override;
    void tileChanged(const World&, Cell) override {}
    const PathCells& scratch() const override { return cells; }

private:
    PathCells cells;
};

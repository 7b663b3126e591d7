#pragma once

#include "play/EnemyPath.h"

// The search exactly as the rules state it: every cell cleared for every
// enemy, each next cell chosen by a scan of all cells (rows outer, columns
// inner) for the open one with the smallest f, then the smallest estimate,
// and the step rules asked of the tiles each time. The reference the game's
// EnemyPathSearch must agree with.
class LiteralPathSearch final : public PathSearch {
public:
    void startTurn(const Game&) override {}
    std::optional<Cell> nextCellTowardPlayer(Game& game, const Enemy& enemy) override;
    void tileChanged(const Game&, Cell) override {}
};

/*
 * Carries a push of one bare monument on to the rest of its group. The field is scanned from the
 * far side in the direction of the push, and each match goes through pushObject, whose result is
 * ignored, so a blocked monument does not stop the others.
 */
#include "play/MonumentChain.h"

#include "game/Game.h"
#include "play/Pushing.h"
#include "world/HexDirection.h"

#include <optional>

namespace {

bool carriesMonumentOf(const Tile& tile, int group)
{
    const int kind = tile.objectType();
    return (kind == MonumentKind || kind == BoxWithMonument) && tile.object->getGroup() == group;
}

// Monuments further ahead move first, so one does not block the next. The
// scans leave out column 1 (directions up and right) and row 1 (down and
// left): monuments there stay behind.
template <typename Visit>
void scanAheadFirst(int direction, Visit visit)
{
    const int innerRows = gridRows - 2;
    const int innerColumns = gridColumns - 2;
    // With 35 columns, Right visits columns 33 down to 2, so a monument in column 6 has made room
    // before the one in column 5 is pushed.
    if (direction == UpLeft || direction == UpRight || direction == Right) {
        for (int row = 1; row <= innerRows; ++row)
            for (int col = innerColumns; col >= 2; --col)
                visit(Cell{col, row});
    } else {
        for (int row = innerRows; row >= 2; --row)
            for (int col = 1; col <= innerColumns; ++col)
                visit(Cell{col, row});
    }
}

} // namespace

void moveMonumentChain(Game& game, Cell pushedTo, int direction)
{
    const Tile& pushed = game.tileAt(pushedTo.col, pushedTo.row);
    if (pushed.objectType() != MonumentKind)
        return;
    const int group = pushed.object->getGroup();
    std::optional<Cell> lastDestination;
    scanAheadFirst(direction, [&](Cell cell) {
        // The monument on pushedTo has already moved, and the last destination may hold one just
        // moved; neither may go twice. Before the first push lastDestination is empty and equals
        // no cell.
        if (cell == pushedTo || cell == lastDestination)
            return;
        if (!carriesMonumentOf(game.tileAt(cell.col, cell.row), group))
            return;
        const Cell destination = clampToField(neighbour(cell.col, cell.row, direction));
        pushObject(game, cell, destination);
        lastDestination = destination;
    });
}

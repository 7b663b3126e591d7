#pragma once

#include "world/Grid.h"

// The six neighbours, numbered 1..6 clockwise from up-left. Which column a
// diagonal neighbour has depends on the parity of the row.
enum HexDirection : int {
    UpLeft = 1,
    UpRight = 2,
    Right = 3,
    DownRight = 4,
    DownLeft = 5,
    Left = 6,
};

constexpr Cell neighbour(int col, int row, int direction)
{
    const int p = row % 2;
    switch (direction) {
    case UpLeft: return {col - 1 + p, row - 1};
    case UpRight: return {col + p, row - 1};
    case Right: return {col + 1, row};
    case DownRight: return {col + p, row + 1};
    case DownLeft: return {col - 1 + p, row + 1};
    case Left: return {col - 1, row};
    default: return {col, row};
    }
}

constexpr int oppositeDirection(int direction) { return (direction + 2) % 6 + 1; }

// Movement never reaches the outer ring of the field.
constexpr Cell clampToField(Cell cell)
{
    const int col = cell.col < 1 ? 1 : (cell.col > gridColumns - 2 ? gridColumns - 2 : cell.col);
    const int row = cell.row < 1 ? 1 : (cell.row > gridRows - 2 ? gridRows - 2 : cell.row);
    return {col, row};
}

// The direction in which `to` lies from `from`, or 0 when it is no neighbour.
constexpr int directionTowards(Cell from, Cell to)
{
    for (int d = UpLeft; d <= Left; ++d)
        if (neighbour(from.col, from.row, d) == to)
            return d;
    return 0;
}

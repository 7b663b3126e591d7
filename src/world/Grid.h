#pragma once

// The field: 35 columns by 24 rows, odd rows shifted right by half a column.
constexpr int gridColumns = 35;
constexpr int gridRows = 24;
constexpr int tileCount = gridColumns * gridRows;

// Tiles are stored column-major.
constexpr int tileIndex(int col, int row) { return col * gridRows + row; }

constexpr bool isInGrid(int col, int row)
{
    return col >= 0 && col < gridColumns && row >= 0 && row < gridRows;
}

constexpr bool isBorder(int col, int row)
{
    return col == 0 || col == gridColumns - 1 || row == 0 || row == gridRows - 1;
}

struct Cell {
    int col = 0;
    int row = 0;
    bool operator==(const Cell& other) const { return col == other.col && row == other.row; }
    bool operator!=(const Cell& other) const { return !(*this == other); }
};

/*
 * Builds level files and player walks from one seeded generator. level() fills the grid row by row
 * through cell(), which turns to the weighted table in letter() when the roll for open ground
 * fails. Each draw moves the shared generator on, so adding, dropping or reordering a pick changes
 * what the same seed yields from there on.
 */
#include "play/RandomField.h"

#include "world/HexDirection.h"

namespace {

// Content letters with their weights.
struct WeightedLetter {
    char letter;
    int weight;
};
constexpr WeightedLetter fieldLetters[] = {
    {'c', 40}, {'a', 14}, {'d', 5}, {'e', 3}, {'f', 2}, {'g', 1}, {'h', 1}, {'i', 1}, {'j', 1}, {'k', 2},
    {'l', 1},  {'m', 3},  {'n', 2}, {'o', 1}, {'p', 1}, {'q', 1}, {'r', 2}, {'s', 1}, {'t', 1}, {'u', 1},
    {'v', 8},  {'w', 3},  {'x', 5}, {'y', 2}, {'z', 4}, {'A', 1}, {'B', 1}, {'C', 1}, {'L', 3}, {'M', 1},
    {'N', 1},
};

} // namespace

LevelBytes RandomField::level(int enemyPercent, int groundPercent)
{
    const char spawnRate = static_cast<char>('0' + pick(0, 4));
    const std::string moveSeed = pick(0, 1) == 0 ? "00000" : std::to_string(pick(10000, 99999));
    LevelBytes bytes("00c", spawnRate, moveSeed);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            bytes.set(col, row, cell(enemyPercent, groundPercent));
    return bytes;
}

std::vector<Cell> RandomField::walk(int turns)
{
    Cell at{pick(1, gridColumns - 2), pick(1, gridRows - 2)};
    std::vector<Cell> cells;
    for (int turn = 0; turn < turns; ++turn) {
        // A step off the edge is clamped back, so the same cell can come twice in a row. The
        // starting cell itself is not recorded.
        at = clampToField(neighbour(at.col, at.row, pick(UpLeft, Left)));
        cells.push_back(at);
    }
    return cells;
}

std::string RandomField::cell(int enemyPercent, int groundPercent)
{
    const char content = pick(1, 100) <= groundPercent ? 'c' : letter();
    // Braces evaluate their parts from left to right, which fixes the order of the two draws:
    // height, then group.
    std::string chars{pick(0, 3) == 0 ? '1' : '0', static_cast<char>('0' + pick(0, 2)), content};
    // Rolled last and written over the letter, so the enemy share does not depend on
    // groundPercent.
    if (pick(1, 100) <= enemyPercent)
        chars[2] = pick(0, 1) == 0 ? 'O' : 'P';
    return chars;
}

char RandomField::letter()
{
    int total = 0;
    for (const WeightedLetter& w : fieldLetters)
        total += w.weight;
    // The weights add up to 114, so draw runs from 0 to 113. A draw of 45 passes 'c' (40), leaves
    // 5, and 5 is below 14: the letter is 'a'.
    int draw = pick(0, total - 1);
    for (const WeightedLetter& w : fieldLetters) {
        if (draw < w.weight)
            return w.letter;
        draw -= w.weight;
    }
    return 'c';
}

/*
 * Turns a game in play into text and compares two such texts, so a test can tell whether two
 * states are the same and see where they part. playStateDump writes the level bytes first, then
 * sends the tiles through dumpTile row by row and the enemies through dumpEnemy, and ends with the
 * state that belongs to no cell. Both helpers write to the stream they are handed, and the
 * operators here give points and sprites their printed form. sameDump works on the finished texts
 * alone.
 */
#include "support/StateDump.h"

#include "game/Game.h"
#include "levels/LevelSaver.h"

#include <array>
#include <sstream>

namespace {

// The sprites by their names in the code, so a dump that parts says which
// look changed rather than which number.
constexpr std::array<const char*, spriteCount> spriteNames = {
    "Player", "WaterBase", "NormalBase", "Tree", "Rock", "Mound", "AxePickup", "PickaxePickup", "ShovelPickup",
    "SwordPickup", "Plank", "TrapClosed", "TrapOpen", "Goal", "Spring", "LiftLoaded", "Floe", "CrackedFloe",
    "Sanctuary", "Box", "Boat", "EnemyLand", "EnemyWater", "SpawnerLand", "SpawnerWater", "Portal0", "Portal1",
    "Portal2", "Receptacle0", "Receptacle1", "Receptacle2", "Painter0", "Painter1", "Painter2", "OneWay0",
    "OneWay1", "OneWay2", "Sphere0", "Sphere1", "Sphere2", "Monument0", "Monument1", "Monument2", "Plate0",
    "Plate1", "Plate2", "Gate0", "Gate1", "Gate2", "Hover", "GateOpen", "LiftEmpty", "BorderBase", "RaisedBase",
    "GoalClosed", "Cliff",
};
// An array given too few initialisers fills up with null pointers, so a sprite added without a
// name leaves the last entry null and stops the build. The order is not checked: names must follow
// the enum's values.
static_assert(spriteNames[spriteCount - 1] != nullptr, "a sprite is missing from the names");

// Coordinates print with the stream's default six significant digits, so 1234.567 comes out as
// 1234.57.
std::ostream& operator<<(std::ostream& out, sf::Vector2f point) { return out << point.x << "/" << point.y; }

std::ostream& operator<<(std::ostream& out, Sprite sprite) { return out << spriteNames[static_cast<int>(sprite)]; }

void dumpTile(std::ostream& out, const Game& game, int col, int row)
{
    const Tile& tile = game.world.tileAt(col, row);
    const Cell cell{col, row};
    out << col << "," << row << ": type " << int(tile.type) << " raised " << tile.raised << " group "
        << int(tile.group) << " base " << baseSprite(tile, cell);
    // The word is written only when the tile shows an overlay, so gaining or losing one changes
    // the line too.
    if (showsOverlay(tile))
        out << " overlay " << overlaySprite(tile);
    if (tile.object) {
        out << " object " << int(tile.object.type) << " group " << int(tile.object.group) << " look "
            << objectSprite(tile) << " rests " << cellStandingPoint(game.world, cell, game.layout);
        if (isLoadedBox(tile.object.type))
            out << " holding " << loadSprite(tile.object);
    }
    out << "\n";
}

void dumpEnemy(std::ostream& out, const Game& game, const Enemy& enemy)
{
    // The previous cell and height count as state: two enemies on the same cell that came from
    // different sides dump differently.
    out << "enemy " << enemy.col << "," << enemy.row << " from " << enemy.prevCol << "," << enemy.prevRow
        << " raised " << enemy.raised << "/" << enemy.prevRaised << " water " << enemy.water << " mirrored "
        << enemyMirrored(enemy) << " look " << enemySprite(enemy) << " rests "
        << enemyRestingPoint(enemy, game.layout) << "\n";
}

} // namespace

::testing::AssertionResult sameDump(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    std::istringstream expectedLines(expected);
    std::istringstream actualLines(actual);
    std::string expectedLine;
    std::string actualLine;
    // The lines are read in pairs, and the break leaves the parting pair in the two strings
    // declared outside the loop, where the failure message picks them up.
    while (std::getline(expectedLines, expectedLine) && std::getline(actualLines, actualLine))
        if (expectedLine != actualLine)
            break;
    return ::testing::AssertionFailure() << "expected \"" << expectedLine << "\"\n  but got \"" << actualLine << "\"";
}

std::string playStateDump(const Game& game)
{
    const World& world = game.world;
    std::ostringstream out;
    out << levelFileBytes(world) << "\n";
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            dumpTile(out, game, col, row);
    for (const Enemy& enemy : world.enemies)
        dumpEnemy(out, game, enemy);
    out << "player " << world.playerCol << "," << world.playerRow << " mirrored " << figureMirrored(world)
        << " rests " << figureRestingPoint(world, game.layout) << "\nitems";
    // Without boolalpha each flag prints as 0 or 1, in the order of the items.
    for (bool held : world.items)
        out << " " << held;
    // Neither value shows on the field, yet two games that look alike now could part later if
    // these differ.
    out << "\nspawn counter " << world.spawnCounter << "\nrandom " << world.random.state << "\n";
    return out.str();
}

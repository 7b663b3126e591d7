#include "support/StateDump.h"

#include "game/Game.h"
#include "base/Random.h"
#include "levels/LevelSaver.h"

#include <sstream>

namespace {

std::ostream& operator<<(std::ostream& out, sf::Vector2f point) { return out << point.x << "/" << point.y; }

void dumpObject(std::ostream& out, const GameObject& object)
{
    out << " object " << object.type << " group " << object.group << " look " << object.shape.getTexture()
        << " rests " << object.target;
}

void dumpTile(std::ostream& out, const Tile& tile, int col, int row)
{
    out << col << "," << row << ": type " << tile.type << " raised " << tile.raised << " group " << tile.group
        << " base " << tile.base.getTexture() << " overlay " << tile.overlay.getTexture() << " at "
        << tile.overlay.getPosition();
    if (tile.object) {
        dumpObject(out, *tile.object);
        if (const auto* box = dynamic_cast<const Box*>(tile.object.get()); box && box->held)
            dumpObject(out << " holding", *box->held);
    }
    out << "\n";
}

void dumpEnemy(std::ostream& out, const Enemy& enemy)
{
    out << "enemy " << enemy.col << "," << enemy.row << " from " << enemy.prevCol << "," << enemy.prevRow
        << " raised " << enemy.raised << "/" << enemy.prevRaised << " water " << enemy.water << " mirrored "
        << isMirrored(enemy.shape) << " look " << enemy.shape.getTexture() << " rests " << enemy.target
        << "\n";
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
    while (std::getline(expectedLines, expectedLine) && std::getline(actualLines, actualLine))
        if (expectedLine != actualLine)
            break;
    return ::testing::AssertionFailure() << "expected \"" << expectedLine << "\"\n  but got \"" << actualLine << "\"";
}

std::string playStateDump(const Game& game)
{
    std::ostringstream out;
    out << levelFileBytes(game) << "\n";
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            dumpTile(out, game.tileAt(col, row), col, row);
    for (const Enemy& enemy : game.enemies)
        dumpEnemy(out, enemy);
    out << "player " << game.playerCol << "," << game.playerRow << " mirrored " << isMirrored(game.playerMarker)
        << " rests " << game.markerTarget << "\nitems";
    for (bool held : game.items)
        out << " " << held;
    out << "\nspawn counter " << game.spawnCounter << "\nrandom " << random15::state() << "\n";
    return out.str();
}

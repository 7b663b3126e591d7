#include "game/LevelInPlay.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "world/GameObject.h"

#include <iostream>
#include <random>
#include <sstream>

// Feeds thousands of random and damaged level files through the real loader,
// as bytes rather than files on disk, and checks after each that the world is
// still one the rest of the game can work with. The generator's seed is fixed, so a failure repeats.
namespace {

constexpr unsigned inputSeed = 20240611u;
const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP0Q";
const std::string formatBytes = "0123" + letters;

class LevelLoaderRobustnessTest : public GameHarness {
protected:
    std::mt19937 rng{inputSeed};

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng); }
    char randomByte() { return static_cast<char>(below(256)); }

    // Half the bytes are from the format's own alphabet, so many cells parse.
    char likelyByte()
    {
        if (below(2) == 0)
            return randomByte();
        return formatBytes[static_cast<std::size_t>(below(static_cast<int>(formatBytes.size())))];
    }

    std::string randomBytes(int length, bool likely)
    {
        std::string bytes;
        for (int i = 0; i < length; ++i)
            bytes += likely ? likelyByte() : randomByte();
        return bytes;
    }

    // Every letter, every group digit and both heights, spread over the grid.
    static std::string validLevel()
    {
        LevelBytes level;
        for (int row = 0; row < gridRows; ++row)
            for (int col = 0; col < gridColumns; ++col) {
                const int i = row * gridColumns + col;
                const char cell[] = {"01"[i % 2], "012"[i % 3], letters[static_cast<std::size_t>(i) % letters.size()]};
                level.set(col, row, std::string(cell, 3));
            }
        return level.trailer('9', "42767").bytes();
    }

    std::string mutated(const std::string& valid)
    {
        std::string bytes = valid;
        switch (below(3)) {
        case 0:
            for (int flips = 1 + below(20); flips > 0; --flips)
                bytes[static_cast<std::size_t>(below(static_cast<int>(bytes.size())))] = likelyByte();
            break;
        case 1: bytes.resize(static_cast<std::size_t>(below(static_cast<int>(bytes.size()) + 1))); break;
        default: bytes += randomBytes(1 + below(500), true); break;
        }
        return bytes;
    }

    // Empty when the world is sound, else what is wrong. Nothing is written
    // for a sound part, so the thousands of sound inputs build no text.
    std::string violation(bool full) const
    {
        std::ostringstream out;
        for (int col = 0; col < gridColumns; ++col)
            for (int row = 0; row < gridRows; ++row)
                reportTile(out, game->world.tileAt(col, row), col, row);
        for (const Enemy& enemy : game->world.enemies) {
            if (!isInGrid(enemy.col, enemy.row))
                out << "enemy outside the grid at " << enemy.col << "," << enemy.row << '\n';
            if (enemy.water && enemy.raised)
                out << "raised water enemy at " << enemy.col << "," << enemy.row << '\n';
        }
        if (game->world.enemies.size() > static_cast<std::size_t>(tileCount))
            out << game->world.enemies.size() << " enemies\n";
        if (!isInGrid(game->world.playerCol, game->world.playerRow))
            out << "player outside the grid\n";
        if (game->ui.currentGroup < 0 || game->ui.currentGroup > 2)
            out << "current group " << game->ui.currentGroup << '\n';
        if (full && game->levelName != "fuzz")
            out << "name " << game->levelName << '\n';
        return out.str();
    }

    // A line for a broken tile, headed by its cell; nothing for a sound one.
    static void reportTile(std::ostream& out, const Tile& tile, int col, int row)
    {
        bool headed = false;
        const auto fault = [&]() -> std::ostream& {
            if (!headed)
                out << col << "," << row << ":";
            headed = true;
            return out;
        };
        if (!isTerrainCode(tile.type))
            fault() << "terrain " << int(tile.type);
        if (tile.group < 0 || tile.group > 2)
            fault() << " group " << int(tile.group);
        if (tile.raised && isFlatCode(tile.type))
            fault() << " raised flat terrain";
        if (tile.object && !objectViolation(tile.object).empty())
            fault() << objectViolation(tile.object);
        if (headed)
            out << '\n';
    }

    static std::string objectViolation(const GameObject& object)
    {
        if (object.type < BoxKind || object.type > SpawnerKind)
            return " object kind " + std::to_string(object.type);
        if (object.group < 0 || object.group > 2)
            return " object group " + std::to_string(object.group);
        if (isLoadedBox(object.type) && carriedKind(object.type) != object.type - BoxWithBox + BoxKind)
            return " box kind " + std::to_string(object.type) + " holds kind " + std::to_string(carriedKind(object.type));
        return "";
    }

    // Hands the bytes to the loader as a file's would be and stops the test
    // at the first broken invariant.
    void feed(const std::string& bytes)
    {
        const bool full = below(2) == 0;
        loadLevelBytes(*game, bytes, "fuzz", full);
        ++inputs;
        ASSERT_EQ(violation(full), "") << "input " << inputs << " of " << bytes.size() << " bytes";
    }

    int inputs = 0;
};

} // namespace

TEST_F(LevelLoaderRobustnessTest, RandomAndDamagedFilesLeaveAValidWorld)
{
    const int edgeLengths[] = {0, 1, 2, 3, 5, 6, 7, 2517, 2519, 2520, 2521, 2525, 2526, 2527, 3000};
    for (int length : edgeLengths)
        for (int round = 0; round < 20; ++round)
            ASSERT_NO_FATAL_FAILURE(feed(randomBytes(length, round % 2 == 0)));

    for (int round = 0; round < 1500; ++round)
        ASSERT_NO_FATAL_FAILURE(feed(randomBytes(below(3001), round % 2 == 0)));

    const std::string valid = validLevel();
    ASSERT_NO_FATAL_FAILURE(feed(valid));
    for (int round = 0; round < 2500; ++round)
        ASSERT_NO_FATAL_FAILURE(feed(mutated(valid)));

    RecordProperty("inputs", inputs);
    std::cout << "[ robustness ] " << inputs << " level files loaded\n";
}

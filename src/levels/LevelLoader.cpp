#include "levels/LevelLoader.h"

#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/Placement.h"
#include "play/SphereLeft.h"
#include "world/World.h"

#include <cstdint>

namespace {

// The one place where what belongs to the level in play starts afresh;
// the objects go cell by cell as the grid is read.
void resetLevelState(World& world, bool full)
{
    world.enemies.clear();
    world.items.fill(false);
    world.state = LevelState::Playing;
    if (full)
        world.spawnCounter = 0;
}

// Spheres and Monuments give the tile their group, Boats and Spawners 0; a
// plain Box leaves the tile's group alone.
void takeObjectGroup(Tile& tile, const GameObject& object)
{
    if (object.type != BoxKind)
        tile.group = object.getGroup();
}

// The two-object letters build the Box first, then the load it holds.
void placeObjects(Tile& tile, const ContentLetter& content, int group)
{
    if (content.objectKind == NoObject)
        return;
    const int carried = carriedKind(content.objectKind);
    tile.object = makePlainObject(carried != NoObject ? BoxKind : content.objectKind, group);
    takeObjectGroup(tile, tile.object);
    if (carried == NoObject)
        return;
    const GameObject load = makePlainObject(carried, group);
    takeObjectGroup(tile, load);
    hold(tile.object, load);
}

void applyContent(World& world, int col, int row, bool raised, const ContentLetter& content, int group)
{
    Tile& tile = world.tileAt(col, row);
    // setTerrain clears the raised flag of the flat codes.
    setTerrain(tile, content.terrain, raised);
    // Only grouped terrain takes the cell's group. Any other cell starts
    // without colour rather than keeping the one an earlier level left there:
    // a push onto a plate compares it, and a level must play the same
    // whatever was played before it.
    tile.group = terrainTable[content.terrain].grouped ? static_cast<std::int8_t>(group) : std::int8_t{0};
    placeObjects(tile, content, group);
    if (content.occupant == Occupant::Player) {
        world.playerCol = col;
        world.playerRow = row;
    } else if (content.occupant == Occupant::Enemy) {
        world.enemies.push_back(makeEnemy(col, row, tile.raised, Facing::Left, content.terrain == Water));
    }
}

void loadCell(World& world, int col, int row, const std::optional<CellChars>& chars, int& group)
{
    world.tileAt(col, row).object.reset();
    if (!chars)
        return;
    if (const std::optional<int> digit = readGroupDigit(chars->group))
        group = *digit;
    if (const std::optional<ContentLetter> content = readContentLetter(chars->letter))
        applyContent(world, col, row, chars->raised == '1', *content, group);
}

void loadGrid(World& world, const LevelView& level, int& group)
{
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            loadCell(world, col, row, level.cell(col, row), group);
}

// Decided after the whole grid, so a Sphere later in the file closes an
// earlier Goal too.
void closeGoalsWhileSphereLeft(World& world)
{
    if (!sphereLeft(world, loadedGoalScope))
        return;
    for (Tile& tile : world.tiles)
        if (tile.type == Goal)
            tile.goalClosed = true;
}

void takeOverSettings(World& world, const LevelView& level)
{
    if (const std::optional<LevelSettings> settings = level.trailer()) {
        world.spawnRate = settings->spawnRate;
        world.moveSeed = settings->moveSeed;
    }
    world.random.seed(static_cast<std::uint32_t>(world.moveSeed));
}

} // namespace

std::optional<std::string> readLevelFile(const std::string& name)
{
    const std::optional<std::string> path = levelFilePath(name);
    return path ? readWholeFile(*path) : std::nullopt;
}

void loadLevelBytes(World& world, const std::string& bytes, bool full, int& group)
{
    const LevelView level(bytes);
    resetLevelState(world, full);
    loadGrid(world, level, group);
    closeGoalsWhileSphereLeft(world);
    faceEnemiesTowardsPlayer(world);
    if (full)
        takeOverSettings(world, level);
}

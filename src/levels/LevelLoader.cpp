#include "levels/LevelLoader.h"

#include "game/Game.h"
#include "base/Random.h"
#include "game/TextureTable.h"
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/Placement.h"
#include "play/UndoHistory.h"
#include "world/Enemy.h"
#include "world/GameObject.h"

#include <cstdint>

namespace {

std::optional<std::string> readLevelFile(const std::string& name)
{
    const std::optional<std::string> path = levelFilePath(name);
    return path ? readWholeFile(*path) : std::nullopt;
}

// The one place where what belongs to the level in play starts afresh;
// the objects go cell by cell as the grid is read.
void resetLevelState(Game& game, bool full)
{
    game.enemies.clear();
    game.items.fill(false);
    game.undoHistory->clear();
    if (full)
        game.spawnCounter = 0;
}

// A valid group digit becomes the group of everything the following cells
// place; anything else leaves the current group as it is.
void takeGroupDigit(Game& game, char digit)
{
    const std::optional<int> group = readGroupDigit(digit);
    if (!group)
        return;
    useGroup(game, *group);
}

// Water and Ground draw only their base.
const sf::Texture* overlayTexture(const Game& game, int terrain)
{
    return terrain == Water || terrain == Ground ? nullptr : game.textureByCode[terrain];
}

// Spheres and Monuments give the tile their group, Boats and Spawners 0; a
// plain Box leaves the tile's group alone.
void takeObjectGroup(Tile& tile, const GameObject& object)
{
    if (object.type != BoxKind)
        tile.group = object.getGroup();
}

// The two-object letters build the Box first, then the load it holds.
void placeObjects(Game& game, Tile& tile, const ContentLetter& content)
{
    if (content.objectKind == NoObject)
        return;
    const int carried = carriedKind(content.objectKind);
    const bool onWater = content.terrain == Water;
    tile.object = makeObject(game, carried != NoObject ? BoxKind : content.objectKind, onWater, tile.standingPoint());
    takeObjectGroup(tile, *tile.object);
    if (carried == NoObject)
        return;
    std::unique_ptr<GameObject> load = makeObject(game, carried, onWater, tile.standingPoint());
    takeObjectGroup(tile, *load);
    tile.object->hold(load);
}

void placeEnemy(Game& game, const Tile& tile, int col, int row, bool water)
{
    game.enemies.push_back(makeEnemy(game.texture(water ? Sprite::EnemyWater : Sprite::EnemyLand), col, row, tile.raised, false, water));
}

void applyContent(Game& game, int col, int row, bool raised, const ContentLetter& content)
{
    Tile& tile = game.tileAt(col, row);
    // setTerrain clears the raised flag of the flat codes.
    setTerrain(tile, content.terrain, raised, overlayTexture(game, content.terrain));
    if (terrainTable[content.terrain].grouped)
        tile.group = game.currentGroup;
    placeObjects(game, tile, content);
    if (content.occupant == Occupant::Player)
        placePlayer(game, col, row);
    else if (content.occupant == Occupant::Enemy)
        placeEnemy(game, tile, col, row, content.terrain == Water);
}

void loadCell(Game& game, int col, int row, const std::optional<CellChars>& chars)
{
    game.tileAt(col, row).object.reset();
    if (!chars)
        return;
    takeGroupDigit(game, chars->group);
    if (const std::optional<ContentLetter> content = readContentLetter(chars->letter))
        applyContent(game, col, row, chars->raised == '1', *content);
}

void loadGrid(Game& game, const LevelView& level)
{
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            loadCell(game, col, row, level.cell(col, row));
}

// Decided after the whole grid, so a Sphere later in the file closes an
// earlier Goal too.
void closeGoalsWhileSphereLeft(Game& game)
{
    if (!goalsLoadClosed(game))
        return;
    for (Tile& tile : game.tiles)
        if (tile.type == Goal)
            tile.overlay.setTexture(game.texture(Sprite::GoalClosed), false);
}

void takeOverLevel(Game& game, const std::string& name, const LevelView& level)
{
    game.levelName = name;
    if (const std::optional<LevelSettings> settings = level.trailer()) {
        game.spawnRate = settings->spawnRate;
        game.moveSeed = settings->moveSeed;
    }
    // Reseeding on every full load makes a level replay the same enemy moves.
    random15::seed(static_cast<std::uint32_t>(game.moveSeed));
}

} // namespace

bool goalsLoadClosed(const Game& game)
{
    for (const Tile& tile : game.tiles)
        if (tile.objectType() == SphereKind || tile.objectType() == BoxWithSphere)
            return true;
    return false;
}

bool loadLevel(Game& game, std::string name, bool full)
{
    const std::optional<std::string> bytes = readLevelFile(name);
    if (!bytes) {
        reportLevelFileFailure();
        return false;
    }
    loadLevelBytes(game, *bytes, name, full);
    return true;
}

void loadLevelBytes(Game& game, const std::string& bytes, const std::string& name, bool full)
{
    const LevelView level(bytes);
    resetLevelState(game, full);
    loadGrid(game, level);
    closeGoalsWhileSphereLeft(game);
    faceEnemiesTowardsPlayer(game);
    if (full)
        takeOverLevel(game, name, level);
}

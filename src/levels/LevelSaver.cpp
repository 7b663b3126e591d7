#include "levels/LevelSaver.h"

#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"
#include "world/World.h"

namespace {

CellContent contentOf(const World& world, int col, int row)
{
    const Tile& tile = world.tileAt(col, row);
    return {tile.type, tile.objectType(), col == world.playerCol && row == world.playerRow,
            enemyStandsOn(world.enemies, col, row)};
}

void appendCell(std::string& bytes, const World& world, int col, int row)
{
    const Tile& tile = world.tileAt(col, row);
    bytes += tile.raised ? '1' : '0';
    bytes += static_cast<char>('0' + tile.group);
    bytes += contentLetterFor(contentOf(world, col, row));
}

} // namespace

std::string levelFileBytes(const World& world)
{
    std::string bytes;
    bytes.reserve(levelFormat::fileLength);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            appendCell(bytes, world, col, row);
    const auto trailer = encodeTrailer(fitToTrailer({world.spawnRate, world.moveSeed}));
    bytes.append(trailer.begin(), trailer.end());
    return bytes;
}

SaveOutcome saveLevelFile(const World& world, const std::string& name)
{
    if (!isSavableLevelName(name))
        return SaveOutcome::RefusedName;
    if (!replaceFileAtomically(*levelFilePath(name), levelFileBytes(world))) {
        reportLevelFileFailure();
        return SaveOutcome::NotWritten;
    }
    addToLevelIndex(name);
    return SaveOutcome::Saved;
}

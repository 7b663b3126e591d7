#include "levels/LevelSaver.h"

#include "game/Game.h"
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"

namespace {

CellContent contentOf(const Game& game, int col, int row)
{
    const Tile& tile = game.tileAt(col, row);
    return {tile.type, tile.objectType(), col == game.playerCol && row == game.playerRow,
            enemyStandsOn(game.enemies, col, row)};
}

void appendCell(std::string& bytes, const Game& game, int col, int row)
{
    const Tile& tile = game.tileAt(col, row);
    bytes += tile.raised ? '1' : '0';
    bytes += static_cast<char>('0' + tile.group);
    bytes += contentLetterFor(contentOf(game, col, row));
}

} // namespace

std::string levelFileBytes(const Game& game)
{
    std::string bytes;
    bytes.reserve(levelFormat::fileLength);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            appendCell(bytes, game, col, row);
    const auto trailer = encodeTrailer(fitToTrailer({game.spawnRate, game.moveSeed}));
    bytes.append(trailer.begin(), trailer.end());
    return bytes;
}

SaveOutcome saveLevel(Game& game, std::string name)
{
    if (!isSavableLevelName(name))
        return SaveOutcome::RefusedName;
    game.levelName = name;
    if (!replaceFileAtomically(*levelFilePath(name), levelFileBytes(game))) {
        reportLevelFileFailure();
        return SaveOutcome::NotWritten;
    }
    addToLevelIndex(name);
    return SaveOutcome::Saved;
}

/*
 * Turns the field into the bytes of a level file, writes them and lists the level in the index.
 * saveLevel checks the name, replaces the level file and then updates the index, and the game
 * takes the name over only after that. Cells go out row by row, three characters each, which is
 * the order LevelView::cell counts its offsets in.
 */
#include "levels/LevelSaver.h"

#include "base/FileReplace.h"
#include "game/Game.h"
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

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
    // The loader accepts only "0" to "2" here; with another character it would carry on with the
    // previous cell's group.
    bytes += static_cast<char>('0' + tile.group);
    bytes += contentLetterFor(contentOf(game, col, row));
}

void reportSaveFailure(const std::string& name, const std::string& why)
{
    std::cerr << "Could not save level \"" << name << "\": " << why << '\n';
}

} // namespace

std::string levelFileBytes(const Game& game)
{
    std::string bytes;
    bytes.reserve(levelFormat::fileLength);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            appendCell(bytes, game, col, row);
    // Fitting comes first so that each value fills its digits: spawn rate 12 is written as 9, seed
    // 123456 as 23456.
    const auto trailer = encodeTrailer(fitToTrailer({game.spawnRate, game.moveSeed}));
    bytes.append(trailer.begin(), trailer.end());
    return bytes;
}

SaveOutcome saveLevel(Game& game, std::string name)
{
    if (!isSavableLevelName(name))
        return SaveOutcome::RefusedName;
    const std::string path = *levelFilePath(name);
    std::error_code error;
    // Asked before the write, since afterwards the file exists either way. The link itself is
    // examined, so a link to a missing target counts as existing.
    const bool isNewLevel = !fs::exists(fs::symlink_status(path, error));
    if (const WriteFailure failed = replaceFileAtomically(path, levelFileBytes(game))) {
        reportSaveFailure(name, *failed);
        return SaveOutcome::NotWritten;
    }
    const IndexUpdate listing = addToLevelIndex(name);
    if (listing.outcome == IndexUpdate::Failed) {
        // A new level the index cannot list would be a file no menu finds.
        if (isNewLevel)
            fs::remove(path, error);
        reportSaveFailure(name, listing.failure);
        return SaveOutcome::NotWritten;
    }
    if (listing.outcome == IndexUpdate::NoIndex)
        std::cerr << "Saved level \"" << name << "\" but could not list it: " << listing.failure << '\n';
    game.levelName = name;
    return SaveOutcome::Saved;
}

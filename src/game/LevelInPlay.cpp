/*
 * Replaces, saves and rewinds the level being played while keeping the world, undo record, hint
 * and field pictures in step. Both ways of replacing the world end in showNewField, whereas
 * undoAction keeps the existing pictures and settles them.
 */
#include "game/LevelInPlay.h"

#include "game/Game.h"
#include "levels/LevelFiles.h"
#include "levels/LevelLoader.h"

#include <utility>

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

namespace {

// Call this once the new world is in place: catchUp reads it, and undo steps of the old world must
// not be applied to it.
void showNewField(Game& game)
{
    game.record.undo.clear();
    game.record.hint.restart();
    forgetField(game.view.field);
    catchUp(game.view.field, game.world, game.layout);
}

} // namespace

void loadLevelBytes(Game& game, const std::string& bytes, const std::string& name, bool full)
{
    loadLevelBytes(game.world, bytes, full, game.ui.currentGroup);
    if (full)
        game.levelName = name;
    showNewField(game);
}

void replaceWorld(Game& game, World world)
{
    game.world = std::move(world);
    showNewField(game);
}

SaveOutcome saveLevel(Game& game, std::string name)
{
    const SaveOutcome outcome = saveLevelFile(game.world, name);
    if (outcome == SaveOutcome::Saved)
        game.levelName = name;
    return outcome;
}

bool undoAction(Game& game)
{
    if (!game.record.undo.undo(game.world))
        return false;
    // Not restart: the count of hints used survives an undo.
    game.record.hint.forget();
    settle(game.view.field, game.world, game.layout);
    return true;
}

void updateFieldMechanics(Game& game)
{
    runFieldPass(game.view.field, game.world, game.output, game.layout);
}

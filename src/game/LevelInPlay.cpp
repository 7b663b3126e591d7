#include "game/LevelInPlay.h"

#include "game/Game.h"
#include "levels/LevelFiles.h"
#include "levels/LevelLoader.h"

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
    loadLevelBytes(game.world, bytes, full, game.ui.currentGroup);
    game.record.undo.clear();
    game.record.hint.restart();
    if (full)
        game.levelName = name;
    forgetField(game.view.field);
    catchUp(game.view.field, game.world, game.layout);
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
    game.record.hint.forget();
    settle(game.view.field, game.world, game.layout);
    return true;
}

void updateFieldMechanics(Game& game)
{
    runFieldPass(game.view.field, game.world, game.output, game.layout);
}

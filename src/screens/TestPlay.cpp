#include "screens/TestPlay.h"

#include "game/Game.h"
#include "game/LevelInPlay.h"
#include "levels/LevelSaver.h"
#include "levels/Replay.h"
#include "screens/EditorCheck.h"
#include "screens/ScreenLayout.h"

#include <utility>

namespace {

// The test plays what a save would write and "Level spielen" would load.
void playFieldUnderTest(Game& game)
{
    replaceWorld(game, worldInPlay(levelFileBytes(*game.bench.fieldUnderTest)));
}

} // namespace

void startTestPlay(Game& game)
{
    // The play screen is no place for a search of the editor's field.
    forgetFieldCheck(game);
    game.bench.fieldUnderTest = game.world;
    playFieldUnderTest(game);
    showLevelTitle(game, game.levelName + " (Test)");
    game.ui.screen = Play;
}

bool testPlayRunning(const Game& game) { return game.bench.fieldUnderTest.has_value(); }

void restartTestPlay(Game& game) { playFieldUnderTest(game); }

void endTestPlay(Game& game, const std::string& outcome)
{
    World editorField = std::move(*game.bench.fieldUnderTest);
    game.bench.fieldUnderTest.reset();
    replaceWorld(game, std::move(editorField));
    showLevelTitle(game, game.levelName);
    game.ui.screen = Editor;
    if (outcome.empty())
        forgetFieldCheck(game);
    else
        showFieldOutcome(game, outcome);
}

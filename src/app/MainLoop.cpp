#include "app/MainLoop.h"

#include "draw/FrameRenderer.h"
#include "game/Game.h"
#include "screens/EditorScreen.h"
#include "app/GameWindow.h"
#include "play/FieldMechanics.h"
#include "screens/PlayScreen.h"
#include "screens/MainMenu.h"
#include "screens/ResultScreen.h"

namespace {

// Any other screen value runs nothing: no step, no mechanics, no frame.
bool runScreenStep(Game& game)
{
    switch (game.screen) {
    case Play: handlePlayScreen(game); return true;
    case Editor: handleEditorScreen(game); return true;
    case MainMenu: handleMainMenu(game); return true;
    case Result: handleResultScreen(game); return true;
    default: return false;
    }
}

// The window changes come after the step that noted them and before
// anything is placed or drawn for the frame.
bool runStepAndMechanics(Game& game)
{
    if (!runScreenStep(game))
        return false;
    changeDisplay(game);
    updateFieldMechanics(game);
    return true;
}

} // namespace

void runPassWithoutDrawing(Game& game) { runStepAndMechanics(game); }

void runPass(Game& game)
{
    if (runStepAndMechanics(game))
        renderFrame(game);
}

void runMainLoop(Game& game)
{
    while (game.isOpen())
        runPass(game);
}

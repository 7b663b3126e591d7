// Draws the play screen of a level after a sequence of actions, as the game
// shows it at 1920 x 1080, into a PNG picture: the screenshot the software
// centres show. Needs a display for the graphics context; run it from the
// repository's root, which holds assets/ and level/:
//   make_screenshot NAME SEQUENCE OUT.png
#include "levels/FieldPicture.h"
#include "levels/Replay.h"
#include "draw/FrameRenderer.h"
#include "game/Game.h"
#include "view/FieldView.h"
#include "app/MainLoop.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: make_screenshot NAME SEQUENCE OUT.png\n";
        return 2;
    }
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string complaint;
    const std::optional<std::vector<PlayAction>> actions = readSequence(argv[2], complaint);
    if (!actions) {
        std::cerr << "make_screenshot: " << complaint << '\n';
        return 2;
    }
    Headless screen;
    screen.pictures = Headless::Pictures::Loaded;
    screen.level = argv[1];
    Game game(screen);
    game.ui.screen = Play;
    replay(game.world, game.output, *actions);
    for (int pass = 0; pass < settlingPasses; ++pass)
        runPassWithoutDrawing(game);
    // The replay ran without passes between its actions, so the figure would
    // still be gliding along the whole walk; a screenshot shows it arrived.
    settle(game.view.field, game.world, game.layout);

    sf::RenderTexture frame;
    frame.create(1920, 1080);
    drawFrame(game, frame);
    frame.display();
    if (!frame.getTexture().copyToImage().saveToFile(argv[3])) {
        std::cerr << "make_screenshot: " << argv[3] << ": cannot be written\n";
        return 2;
    }
    return 0;
}

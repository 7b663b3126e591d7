/*
 * Runs a real game from a test: it fills the level folder, builds the game, swaps in a scripted
 * input and turns clicks and typed text into single passes of the main loop. The click and text
 * helpers all end in passAt, which queues one step and runs one pass.
 */
#include "support/GameHarness.h"

#include "app/MainLoop.h"

#include <fstream>

void GameHarness::SetUp()
{
    // Comes first because the game loads its level while it is built.
    prepareLevelFolder();
    if (startsGameInSetUp())
        startGame();
}

void GameHarness::TearDown() { game.reset(); }

Headless GameHarness::setup() const
{
    Headless headless;
    headless.level = "1";
    return headless;
}

void GameHarness::startGame()
{
    game.reset();
    game = std::make_unique<Game>(setup());
    auto scripted = std::make_unique<ScriptedInput>();
    input = scripted.get();
    // The game owns the input from here on; the raw pointer kept above is renewed with each
    // startGame.
    game->ui.input = std::move(scripted);
}

void GameHarness::writeLevel(const std::string& name, const std::string& bytes)
{
    std::ofstream(workDir.levelDir() / (name + ".txt"), std::ios::binary) << bytes;
}

void GameHarness::writeIndex(const std::string& bytes)
{
    std::ofstream(workDir.levelDir() / "l_summary.txt", std::ios::binary) << bytes;
}

void GameHarness::pass(std::optional<sf::Event> event)
{
    passAt(input->mouse.x, input->mouse.y, event);
}

void GameHarness::passAt(int x, int y, std::optional<sf::Event> event)
{
    input->push({event, {x, y}});
    runPassWithoutDrawing(*game);
}

void GameHarness::clickAt(int x, int y, sf::Mouse::Button button)
{
    passAt(x, y, scripted::mousePress(x, y, button));
}

void GameHarness::clickOn(const Button& button, sf::Mouse::Button which)
{
    const sf::Vector2i centre = centreOf(button);
    clickAt(centre.x, centre.y, which);
}

void GameHarness::typeText(const std::string& windows1252)
{
    // The cast keeps bytes from 0x80 up positive where char is signed: 0xFC arrives as 252, not
    // -4.
    for (char c : windows1252)
        pass(scripted::textEntered(static_cast<unsigned char>(c)));
}

sf::Vector2i centreOf(const Button& button)
{
    const sf::Vector2f position = button.shape.getPosition();
    const sf::Vector2f size = button.shape.getSize();
    // Fractions are cut off: 26.667 + 33.333 / 2 gives pixel 43.
    return {static_cast<int>(position.x + size.x / 2.0f), static_cast<int>(position.y + size.y / 2.0f)};
}

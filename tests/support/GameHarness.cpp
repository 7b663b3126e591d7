#include "support/GameHarness.h"

#include "draw/FrameRenderer.h"
#include "base/LayoutScale.h"
#include "app/MainLoop.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <fstream>

void GameHarness::SetUp()
{
    prepareLevelFolder();
    if (startsGameInSetUp())
        startGame();
}

void GameHarness::TearDown() { game.reset(); }

Headless GameHarness::setup() const
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    Headless headless;
    headless.pictures = Headless::Pictures::Blank;
    headless.width = static_cast<float>(desktop.width);
    headless.height = static_cast<float>(desktop.height);
    headless.level = "1";
    return headless;
}

void GameHarness::startGame()
{
    // Textures need SFML's shared graphics context, which goes away with the
    // last texture; one texture kept for the whole run spares every test
    // building a new context.
    static const sf::Texture keepsTheContext;
    game.reset();
    game = std::make_unique<Game>(setup());
    auto scripted = std::make_unique<ScriptedInput>();
    input = scripted.get();
    game->input = std::move(scripted);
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
    for (char c : windows1252)
        pass(scripted::textEntered(static_cast<unsigned char>(c)));
}

sf::Image GameHarness::drawnFrame()
{
    sf::RenderTexture frame;
    frame.create(static_cast<unsigned>(layout().W), static_cast<unsigned>(layout().H));
    drawFrame(*game, frame);
    frame.display();
    return frame.getTexture().copyToImage();
}

sf::Vector2i centreOf(const Button& button)
{
    const sf::Vector2f position = button.shape.getPosition();
    const sf::Vector2f size = button.shape.getSize();
    return {static_cast<int>(position.x + size.x / 2.0f), static_cast<int>(position.y + size.y / 2.0f)};
}

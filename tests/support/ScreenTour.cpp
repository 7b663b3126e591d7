/*
 * Builds a level and drives a game through its screens by clicks, keys and typed text. The actions
 * all end in pass, which queues one step in the script and runs one game pass on it, so an event
 * has had its pass before the next is sent. Button and tile positions are worked out anew for each
 * action.
 */
#include "support/ScreenTour.h"

#include "base/LayoutScale.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

std::string tourLevel()
{
    return LevelBytes()
        .set(17, 12, "00b")
        .set(18, 12, "00g")
        .set(16, 12, "00z")
        .set(17, 11, "00o")
        .set(22, 8, "10C")
        .set(23, 8, "10c")
        .set(10, 16, "00r")
        .set(11, 16, "00z")
        .set(12, 18, "01n")
        .set(14, 18, "01s")
        .set(5, 5, "10c")
        .set(6, 5, "10c")
        .set(28, 4, "00O")
        .set(30, 18, "00O")
        .set(3, 20, "02D");
}

void ScreenTour::pass(std::optional<sf::Event> event, sf::Vector2i pointer)
{
    input.push({event, pointer});
    runOnePass(game);
}

void ScreenTour::passOver(int col, int row, std::optional<sf::Event> event)
{
    const sf::Vector2f corner = pixelPosition(col, row);
    const sf::Vector2i centre(static_cast<int>(corner.x + layout().tileWidth / 2.0f),
                              static_cast<int>(corner.y + layout().tileHeight / 2.0f));
    // A press carries its own position, so it is set to the tile's centre; callers can pass 0, 0,
    // as the editor visit does.
    if (event && event->type == sf::Event::MouseButtonPressed) {
        event->mouseButton.x = centre.x;
        event->mouseButton.y = centre.y;
    }
    pass(event, centre);
}

void ScreenTour::click(const Button& button)
{
    const sf::Vector2i centre = centreOf(button);
    pass(scripted::mousePress(centre.x, centre.y), centre);
}

// Sent with the pointer over the field, where play takes keys.
void ScreenTour::key(sf::Keyboard::Key key) { passOver(20, 14, scripted::keyPress(key)); }

void ScreenTour::settle()
{
    for (int frame = 0; frame < 12; ++frame)
        passOver(20, 14);
}

void ScreenTour::visit(int screen)
{
    switch (screen) {
    case MainMenu:
        click(game.menuNameField);
        pass(scripted::textEntered('2'), {0, 0});
        break;
    case Play:
        click(game.buttons[PlayLevelButton]);
        key(sf::Keyboard::D);  // takes the axe
        key(sf::Keyboard::A);  // pushes the box
        break;
    case Editor:
        click(game.buttons[EditLevelButton]);
        click(game.buttons[ChangeDesignButton]);
        pass(scripted::wheel(3.0f), {5, 5});  // outside the field: the palette
        passOver(20, 15, scripted::mousePress(0, 0));
        click(game.editorNameField);
        pass(scripted::textEntered('x'), {0, 0});
        break;
    case Result:
        click(game.buttons[PlayLevelButton]);
        key(sf::Keyboard::E);  // onto the goal
        break;
    // A number outside the four cases only settles.
    default: break;
    }
    settle();
}

sf::Event altEnter()
{
    sf::Event event = scripted::keyPress(sf::Keyboard::Enter);
    // keyPress leaves the modifiers false, so Alt is set on the finished event.
    event.key.alt = true;
    return event;
}

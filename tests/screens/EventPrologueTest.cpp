/*
 * Checks which event one pass of the main loop takes when several are queued. The prologue goes
 * past events that no screen acts on, hands on at most one of the others and leaves the rest
 * queued for later passes. The EventPrologue tests run whole passes and look at what the screens
 * did with the event. Most DisplayKeys tests call the prologue alone and read what it leaves in
 * the game: the pending event, the requested display switch and the noted window size.
 */
#include "app/MainLoop.h"
#include "screens/ScreenInput.h"
#include "support/ScreenTour.h"
#include "support/GameHarness.h"

#include <vector>

namespace {

class EventPrologue : public GameHarness {
protected:
    // One pass with a whole burst of events in the queue.
    void passWithQueued(std::vector<sf::Event> events, sf::Vector2i pointer)
    {
        input->pushTogether(std::move(events), pointer);
        runPassWithoutDrawing(*game);
    }
};

sf::Event eventOfType(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

TEST_F(EventPrologue, AClickBehindAThousandPointerMovesFiresWithinTwoPasses)
{
    const sf::Vector2i button = centreOf(game->buttons[PlayLevelButton]);
    std::vector<sf::Event> burst;
    for (int move = 0; move < 1000; ++move)
        burst.push_back(scripted::mouseMove(move % 1920, move % 1080));
    burst.push_back(scripted::mousePress(button.x, button.y));
    passWithQueued(burst, button);
    // The click may fire in the first pass or the second. The extra pass runs only while the menu
    // still shows, so a click that has already fired is not followed by a pass of the play screen.
    if (game->screen == MainMenu)
        pass();
    EXPECT_EQ(game->screen, Play);
    EXPECT_EQ(played(Effect::Click), 1);
}

TEST_F(EventPrologue, TwoPressesQueuedTogetherFireInTwoConsecutivePasses)
{
    const sf::Vector2i louder = centreOf(game->buttons[EffectsLouderButton]);
    const sf::Event press = scripted::mousePress(louder.x, louder.y);
    // The move and the release between the presses must not cost a pass of their own. The volume
    // goes from 50 to 60 in this pass and to 70 in the next; a third finds the queue empty and
    // changes nothing.
    passWithQueued({press, scripted::mouseMove(louder.x, louder.y), scripted::mouseRelease(louder.x, louder.y), press},
                   louder);
    EXPECT_FLOAT_EQ(game->soundBank.effectsVolume, 60.0f);
    pass();
    EXPECT_FLOAT_EQ(game->soundBank.effectsVolume, 70.0f);
    pass();
    EXPECT_FLOAT_EQ(game->soundBank.effectsVolume, 70.0f);
    EXPECT_EQ(played(Effect::Click), 2);
}

TEST_F(EventPrologue, PassesOverEveryEventNoScreenActsOn)
{
    const sf::Event::EventType passedOver[] = {
        sf::Event::Resized,             sf::Event::LostFocus,           sf::Event::GainedFocus,
        sf::Event::KeyReleased,         sf::Event::MouseWheelMoved,     sf::Event::MouseButtonReleased,
        sf::Event::MouseMoved,          sf::Event::MouseEntered,        sf::Event::MouseLeft,
        sf::Event::JoystickButtonPressed, sf::Event::JoystickButtonReleased, sf::Event::JoystickMoved,
        sf::Event::JoystickConnected,   sf::Event::JoystickDisconnected, sf::Event::TouchBegan,
        sf::Event::TouchMoved,          sf::Event::TouchEnded,          sf::Event::SensorChanged,
    };
    for (const sf::Event::EventType type : passedOver) {
        // Escape closes the game in each round, so every event type needs a fresh one.
        startGame();
        // Escape is queued second and only one pass runs, so the game closes only if the event
        // before it was skipped in that same pass.
        passWithQueued({eventOfType(type), scripted::keyPress(sf::Keyboard::Escape)}, {0, 500});
        EXPECT_FALSE(game->isOpen()) << "event type " << type;
    }
}

TEST_F(EventPrologue, APassWithOnlyPassedOverEventsTakesNone)
{
    game->inputFocus = true;
    // Leaves an old event in place. With the keyboard on the name field, a pass that mistook it
    // for a new one would type an "a".
    game->event = scripted::textEntered('a');
    passWithQueued({scripted::mouseMove(5, 5), eventOfType(sf::Event::KeyReleased)}, {5, 5});
    EXPECT_FALSE(game->eventPending);
    EXPECT_EQ(game->event.type, sf::Event::TextEntered);
    EXPECT_EQ(game->menuNameField.labelText(), "");
}

TEST_F(EventPrologue, AKeyAndItsTextStillTakeTwoPassesInOrder)
{
    game->inputFocus = true;
    passWithQueued({scripted::keyPress(sf::Keyboard::B), scripted::mouseMove(9, 9), scripted::textEntered('b')}, {9, 9});
    EXPECT_EQ(game->event.type, sf::Event::KeyPressed);
    EXPECT_EQ(game->menuNameField.labelText(), "");
    pass();
    EXPECT_EQ(game->event.type, sf::Event::TextEntered);
    EXPECT_EQ(game->menuNameField.labelText(), "b");
}

} // namespace

namespace {

class DisplayKeys : public EventPrologue {
protected:
    // One pass of the prologue alone, so that the window changes it notes
    // are seen before the main loop makes them.
    void prologueWith(std::vector<sf::Event> events)
    {
        input->pushTogether(std::move(events), {0, 0});
        eventPrologue(*game);
    }
};

TEST_F(DisplayKeys, F11AndAltEnterAskForTheSwitchAndNoScreenSeesThem)
{
    for (const sf::Event& key : {scripted::keyPress(sf::Keyboard::F11), altEnter()}) {
        // Cleared in each round, or the request made by F11 would hide a missing one from
        // Alt+Enter.
        game->displaySwitchRequested = false;
        prologueWith({key});
        EXPECT_TRUE(game->displaySwitchRequested);
        EXPECT_FALSE(game->eventPending);
    }
    game->displaySwitchRequested = false;
    // Enter without Alt is an ordinary key: it asks for no switch and stays pending for the
    // screen.
    prologueWith({scripted::keyPress(sf::Keyboard::Enter)});
    EXPECT_FALSE(game->displaySwitchRequested);
    EXPECT_TRUE(game->eventPending);
}

TEST_F(DisplayKeys, TheEnterThatAltEnterTypesConfirmsNoNameField)
{
    clickOn(game->menuNameField);
    typeText("2");
    // The carriage return comes as a text event of its own after the key. If it reached the field,
    // it would clear the "2" and end the input, as the second Enter below does.
    passWithQueued({altEnter(), scripted::textEntered('\r')}, {0, 0});
    pass();
    EXPECT_EQ(game->menuNameField.labelText(), "2");
    EXPECT_TRUE(game->inputFocus);
    // Only that one: an Enter typed later searches.
    passWithQueued({scripted::keyPress(sf::Keyboard::Enter), scripted::textEntered('\r')}, {0, 0});
    pass();
    EXPECT_EQ(game->menuNameField.labelText(), "");
    EXPECT_FALSE(game->inputFocus);
}

TEST_F(DisplayKeys, ANewWindowSizeIsNotedOnTheWayToThePassesEvent)
{
    sf::Event resized = eventOfType(sf::Event::Resized);
    resized.size.width = 800;
    resized.size.height = 600;
    sf::Event larger = resized;
    larger.size.width = 1000;
    // Both sizes are met before the Q in a single prologue. The later one replaces the earlier, so
    // 1000 x 600 remains, and the Q is still the event handed on.
    prologueWith({resized, larger, scripted::keyPress(sf::Keyboard::Q)});
    ASSERT_TRUE(game->windowResizedTo);
    EXPECT_EQ(*game->windowResizedTo, sf::Vector2u(1000, 600));
    EXPECT_TRUE(game->eventPending);
    EXPECT_EQ(game->event.key.code, sf::Keyboard::Q);
}

} // namespace

#pragma once

#include "game/Game.h"
#include "support/ScriptedInput.h"
#include "support/TempWorkDir.h"
#include "view/FieldView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A real Game without a window, pictures or display, built at 1920 x 1080 in
// a private working folder whose assets/ and sounds/ are the generated ones and
// whose level/ folder holds only what the test puts there; level "1" is
// loaded as at start-up. Input comes from a script that goes through the
// same event prologue as the window's events, and a pass runs the screen step
// and the field mechanics without drawing.
class GameHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes level/<name>.txt (before or after the game starts).
    void writeLevel(const std::string& name, const std::string& bytes);
    void writeIndex(const std::string& bytes);
    // Builds the game; SetUp does it unless startsGameInSetUp() says otherwise.
    void startGame();
    virtual bool startsGameInSetUp() const { return true; }
    // How the game is built; tests that need a display (support/OnDisplay.h)
    // ask for pictures and the display's size.
    virtual Headless setup() const;
    // Levels to write before the game starts (level "1" is loaded at start-up).
    virtual void prepareLevelFolder() {}

    // One pass of the main loop for each call; the pointer stays where it was.
    void pass(std::optional<sf::Event> event = std::nullopt);
    void passAt(int x, int y, std::optional<sf::Event> event = std::nullopt);
    // A press of a mouse button at a point: one pass.
    void clickAt(int x, int y, sf::Mouse::Button button = sf::Mouse::Left);
    void clickOn(const Button& button, sf::Mouse::Button which = sf::Mouse::Left);
    void typeText(const std::string& windows1252);

    Tile& tile(int col, int row) { return game->world.tileAt(col, row); }
    // Where a cell's sprites are drawn at the game's layout, where what stands
    // on it rests and its overlay stands, and where its object and a box's
    // load are drawn now.
    sf::Vector2f positionOf(int col, int row) const { return pixelPosition(game->layout, col, row); }
    sf::Vector2f standingPointOf(int col, int row) const
    {
        return cellStandingPoint(game->world, {col, row}, game->layout);
    }
    sf::Vector2f overlayDrawnAt(int col, int row) const
    {
        return standingPoint(positionOf(col, row), overlayRaised(game->world.tileAt(col, row)));
    }
    sf::Vector2f objectDrawnAt(int col, int row) const
    {
        return objectPoint(game->view.field, game->world, {col, row}, game->layout);
    }
    sf::Vector2f loadDrawnAt(int col, int row) const
    {
        return loadPoint(game->view.field, game->world, {col, row}, game->layout);
    }
    int enemyCount() const { return static_cast<int>(game->world.enemies.size()); }
    int played(Effect effect) const { return game->assets.soundBank.timesPlayed(effect); }

    TempWorkDir workDir;
    std::unique_ptr<Game> game;
    ScriptedInput* input = nullptr;
};

// The centre of a button's body.
sf::Vector2i centreOf(const Button& button);

/*
 * Checks where the screens' widgets, palette entries and item icons are placed, and what they show
 * at start-up. The fixture builds the game for the display it runs on, and the suites named after
 * a resolution hold the numbers for that display size. One helper collects the widgets of a screen
 * and another compares their bodies in pairs, which several tests reuse after changing what is
 * offered or at another size. The rest compares single positions with the layout's formulas, and
 * one test reads a pixel of a drawn frame.
 */
#include "draw/ScreenSprites.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/OnDisplay.h"

#include <vector>

namespace {

// MenuButton is added for Play and Editor whatever its own screen field says, because it is shared
// between them. The pointers lead into the game and are valid only as long as it lives.
std::vector<const Button*> widgetsOf(const Game& game, Screen screen)
{
    std::vector<const Button*> widgets;
    for (int i = 0; i < buttonCount; ++i)
        if (game.ui.buttons[i].screen == screen || (i == MenuButton && screen != MainMenu && screen != Result))
            widgets.push_back(&game.ui.buttons[i]);
    if (screen == MainMenu)
        widgets.push_back(&game.ui.menuNameField);
    if (screen == Editor)
        widgets.push_back(&game.ui.editorNameField);
    return widgets;
}

// Built from position and size, since a shape's global bounds in SFML would include its outline.
sf::FloatRect bodyOf(const Button& button)
{
    return {button.shape.getPosition(), button.shape.getSize()};
}

// Starting b after a compares each pair once and no widget with itself. Bodies that merely touch
// pass: sf::Rect counts an intersection only if it has an area, so one ending at x 100 and one
// starting there do not overlap.
void expectNoOverlaps(const Game& game)
{
    for (Screen screen : {Play, Editor, MainMenu, Result}) {
        const std::vector<const Button*> widgets = widgetsOf(game, screen);
        for (std::size_t a = 0; a < widgets.size(); ++a)
            for (std::size_t b = a + 1; b < widgets.size(); ++b)
                EXPECT_FALSE(bodyOf(*widgets[a]).intersects(bodyOf(*widgets[b])))
                    << "screen " << screen << ": \"" << widgets[a]->labelText() << "\" and \""
                    << widgets[b]->labelText() << "\"";
    }
}

class ScreenLayout : public OnDisplay<GameHarness> {
protected:
    void prepareLevelFolder() override { writeLevel("1", LevelBytes().set(17, 12, "00b")); }
};

TEST_F(ScreenLayout, NoTwoWidgetsOfAScreenOverlap) { expectNoOverlaps(*game); }

TEST_F(ScreenLayout, EachButtonTheResultScreenOffersFitsBesideItsOtherTwo)
{
    for (int offered : {ContinueButton, ResultUndoButton}) {
        EXPECT_NE(game->ui.buttons[offered].screen, Result) << "hidden until offered";
        // The two are offered one at a time and hidden again, so they are never compared with each
        // other and may share a place.
        game->ui.buttons[offered].screen = Result;
        expectNoOverlaps(*game);
        game->ui.buttons[offered].screen = hiddenButtonScreen;
    }
}

TEST_F(ScreenLayout, PresetsFormTwoRowsEndingAtTheRight)
{
    // The remainder gives the column and i < 3 the row: preset 5 has i = 4, so column 1 and the
    // lower row, at x 1560 and y 60.
    for (int i = 0; i < 6; ++i) {
        const Button& preset = game->ui.buttons[FirstPresetButton + i];
        EXPECT_FLOAT_EQ(preset.shape.getPosition().x, 1430.0f + 130.0f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(preset.shape.getPosition().y, i < 3 ? 20.0f : 60.0f);
        EXPECT_EQ(preset.labelText(), "Preset " + std::to_string(i + 1));
    }
    EXPECT_FLOAT_EQ(game->ui.buttons[FirstPresetButton + 5].shape.getPosition().x + 120.0f, 1810.0f);
}

TEST_F(ScreenLayout, PaletteShowsEveryCodeWithTheSelectedEntryRaised)
{
    // Entry 0 is the selected one at start-up and stands 20 higher than the others.
    for (int i = 0; i < paletteEntryCount; ++i) {
        const PlacedSprite entry = paletteEntry(*game, i);
        EXPECT_FLOAT_EQ(entry.position.x, 30.0f + 60.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(entry.position.y, i == 0 ? 950.0f : 970.0f);
        EXPECT_EQ(entry.sprite, paletteSprite(i, 0));
    }
    EXPECT_EQ(paletteEntry(*game, PlayerEntry).sprite, Sprite::Player);
    EXPECT_EQ(paletteEntry(*game, GateClosed).sprite, Sprite::Gate0);
    EXPECT_EQ(paletteEntry(*game, SpawnerEntry).sprite, Sprite::SpawnerLand);
    EXPECT_EQ(paletteEntry(*game, EnemyEntry).sprite, Sprite::EnemyLand);
}

TEST_F(ScreenLayout, StartUpShowsTheLevelNameAndValues)
{
    EXPECT_EQ(game->ui.buttons[LevelSelectorButton].labelText(), "1");
    EXPECT_EQ(game->ui.editorNameField.labelText(), "1");
    EXPECT_EQ(game->ui.buttons[SpawnRateLabelButton].labelText(), "Spawnrate:\n\nJeden 3. Zug");
    // Labels hold Windows-1252 bytes, here 0xFC for the u umlaut. The escape ends at the r because
    // that is no hex digit; a letter from a to f would be swallowed by it.
    EXPECT_EQ(game->ui.buttons[SeedButton].labelText(), "Seed f\xFCr Bewegung: 00000");
    EXPECT_EQ(game->ui.buttons[EffectsVolumeLabel].labelText(), "Ger\xE4usche: 50");
    const float titleMiddle = game->view.titleText.getPosition().x + game->view.titleText.getGlobalBounds().width / 2;
    EXPECT_FLOAT_EQ(titleMiddle, 960.0f);
    EXPECT_FLOAT_EQ(game->view.titleBox.getPosition().x, game->view.titleText.getPosition().x - 30.0f);
}

TEST_F(ScreenLayout, ItemIconsSitInARowAtTheBottom)
{
    for (int item = 0; item < itemCount; ++item) {
        EXPECT_EQ(itemIcon(*game, item).position, sf::Vector2f(300.0f + 100.0f * item, 980.0f));
        // The icons reuse the palette's sprites, so the items must keep the order of the palette
        // codes from AxePickup on.
        EXPECT_EQ(itemIcon(*game, item).sprite, paletteSprite(AxePickup + item, 0));
    }
}

using Desktop1280x720Layout = ScreenLayout;

// The alias only gives the suite its own name; the fixture is the same, so these numbers hold on a
// 1280 x 720 display and no other.
TEST_F(Desktop1280x720Layout, DesignLengthsScaleButRawPixelsDoNot)
{
    const Button& menu = game->ui.buttons[MenuButton];
    // Both axes scale by 2/3 here: 40 becomes 26.667 and 20 becomes 13.333. The close box below
    // keeps its 32 pixels and so starts at 1280 - 32 = 1248.
    EXPECT_NEAR(menu.shape.getPosition().x, 26.667f, 0.001f);
    EXPECT_NEAR(menu.shape.getPosition().y, 13.333f, 0.001f);
    EXPECT_NEAR(menu.shape.getSize().x, 33.333f, 0.001f);
    EXPECT_NEAR(menu.shape.getSize().y, 20.0f, 0.001f);
    EXPECT_EQ(menu.label.getCharacterSize(), 10u);
    EXPECT_EQ(game->view.closeShape.getPosition(), sf::Vector2f(1248, 0));
    EXPECT_EQ(game->view.closeShape.getSize(), sf::Vector2f(32, 32));
    EXPECT_EQ(game->view.resultText.getCharacterSize(), 60u);
    expectNoOverlaps(*game);
}

TEST_F(Desktop1280x720Layout, MainMenuFitsTheSmallScreen)
{
    pass();
    const sf::Image frame = drawnFrame();
    EXPECT_EQ(frame.getSize(), sf::Vector2u(1280, 720));
    // The "Level spielen" button shows its dark grey through the panel.
    const sf::Vector2i centre = centreOf(game->ui.buttons[PlayLevelButton]);
    // The point read is 100 pixels left of the centre and 15 below it, and has to stay inside the
    // button's body if the button is moved or resized.
    const sf::Color pixel = frame.getPixel(static_cast<unsigned>(centre.x) - 100, static_cast<unsigned>(centre.y) + 15);
    EXPECT_EQ(pixel, sf::Color(80, 80, 80));
}

} // namespace

namespace {

using Desktop1280x1024Layout = ScreenLayout;

TEST_F(Desktop1280x1024Layout, TilesStretchWithTheAspectRatio)
{
    // With equal factors the checks below could not tell stretching from plain scaling.
    EXPECT_NE(game->layout.sx, game->layout.sy);
    for (const PlacedSprite& sprite : {PlacedSprite{Sprite::NormalBase, {0, 0}}, paletteEntry(*game, 5)}) {
        // Sends the tile's far corner through the drawing transform and takes off the position,
        // which leaves the drawn size: about 42.667 by 60.681 for a tile of 64.
        const sf::Vector2f farCorner = placedTransform(sprite, game->layout)
                                           .transformPoint(game->layout.tileWidth, game->layout.tileHeight) -
                                       sprite.position;
        EXPECT_NEAR(farCorner.x, 64.0f * 1280 / 1920, 0.001f);
        EXPECT_NEAR(farCorner.y, 64.0f * 1024 / 1080, 0.001f);
    }
    expectNoOverlaps(*game);
}

} // namespace

#include "base/LayoutScale.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

#include <vector>

namespace {

std::vector<const Button*> widgetsOf(const Game& game, int screen)
{
    std::vector<const Button*> widgets;
    for (int i = 0; i < buttonCount; ++i)
        if (game.buttons[i].screen == screen || (i == MenuButton && screen != MainMenu && screen != Result))
            widgets.push_back(&game.buttons[i]);
    if (screen == MainMenu)
        widgets.push_back(&game.menuNameField);
    if (screen == Editor)
        widgets.push_back(&game.editorNameField);
    return widgets;
}

sf::FloatRect bodyOf(const Button& button)
{
    return {button.shape.getPosition(), button.shape.getSize()};
}

void expectNoOverlaps(const Game& game)
{
    for (int screen : {Play, Editor, MainMenu, Result}) {
        const std::vector<const Button*> widgets = widgetsOf(game, screen);
        for (std::size_t a = 0; a < widgets.size(); ++a)
            for (std::size_t b = a + 1; b < widgets.size(); ++b)
                EXPECT_FALSE(bodyOf(*widgets[a]).intersects(bodyOf(*widgets[b])))
                    << "screen " << screen << ": \"" << widgets[a]->labelText() << "\" and \""
                    << widgets[b]->labelText() << "\"";
    }
}

class ScreenLayout : public GameHarness {
protected:
    void prepareLevelFolder() override { writeLevel("1", LevelBytes().set(17, 12, "00b")); }
};

TEST_F(ScreenLayout, NoTwoWidgetsOfAScreenOverlap) { expectNoOverlaps(*game); }

TEST_F(ScreenLayout, EachButtonTheResultScreenOffersFitsBesideItsOtherTwo)
{
    for (int offered : {ContinueButton, ResultUndoButton}) {
        EXPECT_NE(game->buttons[offered].screen, Result) << "hidden until offered";
        game->buttons[offered].screen = Result;
        expectNoOverlaps(*game);
        game->buttons[offered].screen = hiddenButtonScreen;
    }
}

TEST_F(ScreenLayout, PresetsFormTwoRowsEndingAtTheRight)
{
    for (int i = 0; i < 6; ++i) {
        const Button& preset = game->buttons[FirstPresetButton + i];
        EXPECT_FLOAT_EQ(preset.shape.getPosition().x, 1430.0f + 130.0f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(preset.shape.getPosition().y, i < 3 ? 20.0f : 60.0f);
        EXPECT_EQ(preset.labelText(), "Preset " + std::to_string(i + 1));
    }
    EXPECT_FLOAT_EQ(game->buttons[FirstPresetButton + 5].shape.getPosition().x + 120.0f, 1810.0f);
}

TEST_F(ScreenLayout, PaletteShowsEveryCodeWithTheSelectedEntryRaised)
{
    for (int i = 0; i < textureCodeCount; ++i) {
        const sf::RectangleShape& entry = game->paletteShapes[i];
        EXPECT_FLOAT_EQ(entry.getPosition().x, 30.0f + 60.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(entry.getPosition().y, i == 0 ? 950.0f : 970.0f);
        EXPECT_EQ(entry.getTexture(), game->textureByCode[i]);
    }
}

TEST_F(ScreenLayout, StartUpShowsTheLevelNameAndValues)
{
    EXPECT_EQ(game->buttons[LevelSelectorButton].labelText(), "1");
    EXPECT_EQ(game->editorNameField.labelText(), "1");
    EXPECT_EQ(game->buttons[SpawnRateLabelButton].labelText(), "Spawnrate:\n\nJeden 3. Zug");
    EXPECT_EQ(game->buttons[SeedButton].labelText(), "Seed f\xFCr Bewegung: 00000");
    EXPECT_EQ(game->buttons[EffectsVolumeLabel].labelText(), "Ger\xE4usche: 50");
    const float titleMiddle = game->titleText.getPosition().x + game->titleText.getGlobalBounds().width / 2;
    EXPECT_FLOAT_EQ(titleMiddle, 960.0f);
    EXPECT_FLOAT_EQ(game->titleBox.getPosition().x, game->titleText.getPosition().x - 30.0f);
}

TEST_F(ScreenLayout, ItemIconsSitInARowAtTheBottom)
{
    for (int item = 0; item < itemCount; ++item) {
        EXPECT_EQ(game->itemIcons[item].getPosition(), sf::Vector2f(300.0f + 100.0f * item, 980.0f));
        EXPECT_EQ(game->itemIcons[item].getTexture(), game->textureByCode[AxePickup + item]);
    }
}

using Desktop1280x720Layout = ScreenLayout;

TEST_F(Desktop1280x720Layout, DesignLengthsScaleButRawPixelsDoNot)
{
    const Button& menu = game->buttons[MenuButton];
    EXPECT_NEAR(menu.shape.getPosition().x, 26.667f, 0.001f);
    EXPECT_NEAR(menu.shape.getPosition().y, 13.333f, 0.001f);
    EXPECT_NEAR(menu.shape.getSize().x, 33.333f, 0.001f);
    EXPECT_NEAR(menu.shape.getSize().y, 20.0f, 0.001f);
    EXPECT_EQ(menu.label.getCharacterSize(), 10u);
    EXPECT_EQ(game->closeShape.getPosition(), sf::Vector2f(1248, 0));
    EXPECT_EQ(game->closeShape.getSize(), sf::Vector2f(32, 32));
    EXPECT_EQ(game->resultText.getCharacterSize(), 60u);
    expectNoOverlaps(*game);
}

TEST_F(Desktop1280x720Layout, MainMenuFitsTheSmallScreen)
{
    pass();
    const sf::Image frame = drawnFrame();
    EXPECT_EQ(frame.getSize(), sf::Vector2u(1280, 720));
    // The "Level spielen" button shows its dark grey through the panel.
    const sf::Vector2i centre = centreOf(game->buttons[PlayLevelButton]);
    const sf::Color pixel = frame.getPixel(static_cast<unsigned>(centre.x) - 100, static_cast<unsigned>(centre.y) + 15);
    EXPECT_EQ(pixel, sf::Color(80, 80, 80));
}

} // namespace

namespace {

using Desktop1280x1024Layout = ScreenLayout;

TEST_F(Desktop1280x1024Layout, TilesStretchWithTheAspectRatio)
{
    EXPECT_NE(layout().sx, layout().sy);
    EXPECT_NEAR(tile(3, 3).base.getSize().x, 64.0f * 1280 / 1920, 0.001f);
    EXPECT_NEAR(tile(3, 3).base.getSize().y, 64.0f * 1024 / 1080, 0.001f);
    EXPECT_EQ(game->paletteShapes[5].getSize(), tile(3, 3).base.getSize());
    expectNoOverlaps(*game);
}

} // namespace

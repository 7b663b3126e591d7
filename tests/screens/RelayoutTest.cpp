#include "base/LayoutScale.h"
#include "app/MainLoop.h"
#include "levels/LevelSaver.h"
#include "screens/ScreenLayout.h"

#include "support/ScreenTour.h"
#include "support/StateDump.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <SFML/Graphics/Texture.hpp>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::ostream& operator<<(std::ostream& out, sf::Vector2f point) { return out << point.x << "/" << point.y; }

void dumpShape(std::ostream& out, const char* name, const sf::Transformable& shape, sf::Vector2f size)
{
    out << name << " at " << shape.getPosition() << " size " << size << " origin " << shape.getOrigin() << " scale "
        << shape.getScale() << "\n";
}

void dumpShape(std::ostream& out, const char* name, const sf::RectangleShape& shape)
{
    dumpShape(out, name, shape, shape.getSize());
}

void dumpText(std::ostream& out, const char* name, const sf::Text& text)
{
    out << name << " at " << text.getPosition() << " size " << text.getCharacterSize() << "\n";
}

void dumpButton(std::ostream& out, const char* name, const Button& button)
{
    dumpShape(out, name, button.shape);
    dumpText(out, name, button.label);
}

void dumpObject(std::ostream& out, const GameObject& object)
{
    dumpShape(out, "object", object.shape);
    if (const auto* box = dynamic_cast<const Box*>(&object); box && box->held)
        dumpShape(out, "held", box->held->shape);
}

// Where and how large everything is drawn.
std::string layoutDump(const Game& game)
{
    std::ostringstream out;
    for (const Tile& tile : game.tiles) {
        dumpShape(out, "base", tile.base);
        dumpShape(out, "overlay", tile.overlay);
        if (tile.object)
            dumpObject(out, *tile.object);
    }
    for (const Enemy& enemy : game.enemies)
        dumpShape(out, "enemy", enemy.shape);
    for (const Button& button : game.buttons)
        dumpButton(out, "button", button);
    dumpButton(out, "menu field", game.menuNameField);
    dumpButton(out, "editor field", game.editorNameField);
    for (const sf::RectangleShape& entry : game.paletteShapes)
        dumpShape(out, "palette", entry);
    for (const sf::RectangleShape& icon : game.itemIcons)
        dumpShape(out, "icon", icon);
    dumpShape(out, "player", game.playerMarker);
    // The hover highlight and the texts of one screen only where they are
    // drawn: elsewhere they wait for their screen to place them.
    if (game.screen == Play || game.screen == Editor)
        dumpShape(out, "hover", game.hoverShape);
    dumpShape(out, "close", game.closeShape);
    dumpShape(out, "panel", game.panelShape);
    dumpShape(out, "search", game.searchIcon);
    dumpShape(out, "title box", game.titleBox);
    dumpText(out, "title", game.titleText);
    if (game.screen == Result) {
        dumpText(out, "result", game.resultText);
        dumpText(out, "counts", game.resultCountsText);
    }
    if (game.screen == MainMenu)
        dumpText(out, "progress", game.progressText);
    return out.str();
}

// Games over the tour's level with the font and the pictures, so that texts
// have their widths; input from a script.
class Relayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(workDir.levelDir() / "1.txt", std::ios::binary) << tourLevel();
        std::ofstream(workDir.levelDir() / "l_summary.txt", std::ios::binary) << "1\n";
    }

    struct Played {
        std::unique_ptr<Game> game;
        ScriptedInput* input;
    };

    Played playedTo(int screen, sf::Vector2f size)
    {
        static const sf::Texture keepsTheContext;
        Headless setup;
        setup.width = size.x;
        setup.height = size.y;
        setup.pictures = Headless::Pictures::Loaded;
        setup.level = "1";
        Played played{std::make_unique<Game>(setup), nullptr};
        auto scripted = std::make_unique<ScriptedInput>();
        played.input = scripted.get();
        played.game->input = std::move(scripted);
        ScreenTour(*played.game, *played.input, runPassWithoutDrawing).visit(screen);
        return played;
    }

    TempWorkDir workDir;
};

} // namespace

// Laid out anew for another size, a game in play looks as one that was built
// at that size and played alike.
TEST_F(Relayout, EveryScreenLooksAsIfBuiltAtTheNewSize)
{
    const sf::Vector2f sizes[][2] = {{{1920, 1080}, {1280, 720}}, {{1280, 720}, {2560, 1440}}, {{1600, 900}, {1280, 1024}}};
    for (int screen : {MainMenu, Play, Editor, Result}) {
        for (const auto& [from, to] : sizes) {
            Played switched = playedTo(screen, from);
            relayOut(*switched.game, computeLayout(to.x, to.y));
            ScreenTour(*switched.game, *switched.input, runPassWithoutDrawing).settle();
            const std::string relaid = layoutDump(*switched.game);
            const std::string relaidLevel = levelFileBytes(*switched.game);

            const Played built = playedTo(screen, to);
            ScreenTour(*built.game, *built.input, runPassWithoutDrawing).settle();
            EXPECT_TRUE(sameDump(layoutDump(*built.game), relaid)) << "screen " << screen << " to " << to.x;
            EXPECT_EQ(levelFileBytes(*built.game), relaidLevel) << "screen " << screen;
        }
    }
}

TEST_F(Relayout, AGlideUnderWayEndsWhereItWasHeading)
{
    Played played = playedTo(Play, {1920, 1080});
    Game& game = *played.game;
    ScreenTour tour(game, *played.input, runPassWithoutDrawing);
    tour.passOver(20, 14, scripted::keyPress(sf::Keyboard::A));  // another push: box, figure and enemies glide
    relayOut(game, computeLayout(1280, 720));
    const Tile& box = game.tileAt(14, 12);
    ASSERT_TRUE(box.object);
    EXPECT_EQ(box.object->pos, box.overlay.getPosition());
    EXPECT_EQ(game.markerPos, game.markerTarget);
    EXPECT_EQ(game.markerPos, pixelPosition(game.playerCol, game.playerRow));
    for (const Enemy& enemy : game.enemies)
        EXPECT_EQ(enemy.pos, enemy.target);
}

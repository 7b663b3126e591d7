/*
 * Checks that a game laid out anew for another screen size shows everything where a game built at
 * that size would. A scripted tour plays a game to a screen, the layout is exchanged, and
 * positions, sizes, origins and scales are written as text, so that two games can be compared. The
 * level bytes are compared as well, because a new layout must leave the world alone. A second test
 * exchanges the layout in the middle of a glide and expects the moving things at their resting
 * points.
 */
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

// A size of 1280 by 720 prints as 1280/720. The stream's default of six significant digits rounds
// away smaller float differences: two thirds prints as 0.666667.
std::ostream& operator<<(std::ostream& out, sf::Vector2f point) { return out << point.x << "/" << point.y; }

// The size is an argument of its own because sf::Transformable knows position, origin and scale
// but no size.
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
    // Body and label write a line each under the same name.
    dumpShape(out, name, button.shape);
    dumpText(out, name, button.label);
}

// Where and how large everything is drawn. The cells, the palette and the
// item icons are placed from the layout as they are drawn; the view keeps
// where things glide.
std::string layoutDump(const Game& game)
{
    std::ostringstream out;
    const FieldView& field = game.view.field;
    for (const FieldView::ObjectGlide& object : field.objects) {
        if (object.shown)
            out << "object at " << object.pos << "\n";
        if (isLoadedBox(object.shown.type))
            out << "load at " << object.loadPos << "\n";
    }
    for (const FieldView::EnemyGlide& enemy : field.enemies)
        out << "enemy at " << enemy.pos << "\n";
    out << "player at " << field.markerPos << "\n";
    // Buttons are written whichever screen they belong to, so a new layout has to place the hidden
    // ones too.
    for (const Button& button : game.ui.buttons)
        dumpButton(out, "button", button);
    dumpButton(out, "menu field", game.ui.menuNameField);
    dumpButton(out, "editor field", game.ui.editorNameField);
    const View& view = game.view;
    // The hover highlight and the texts of one screen only where they are
    // drawn: elsewhere they wait for their screen to place them.
    if (game.ui.screen == Play || game.ui.screen == Editor)
        out << "hover at " << field.hoverPoint << "\n";
    dumpShape(out, "close", view.closeShape);
    dumpShape(out, "panel", view.panelShape);
    dumpShape(out, "search", view.searchIcon);
    dumpShape(out, "title box", view.titleBox);
    dumpText(out, "title", view.titleText);
    if (game.ui.screen == Result) {
        dumpText(out, "result", view.resultText);
        dumpText(out, "counts", view.resultCountsText);
    }
    if (game.ui.screen == MainMenu)
        dumpText(out, "progress", view.progressText);
    if (game.ui.screen == Editor) {
        dumpShape(out, "outcome box", view.editorOutcomeBox);
        dumpText(out, "outcome", view.editorOutcomeText);
    }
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
        // Points into the game beside it, whose ui owns the input; it must not be used once that
        // game is gone.
        ScriptedInput* input;
    };

    Played playedTo(int screen, sf::Vector2f size)
    {
        // An sf::Texture holds on to SFML's shared OpenGL context. This static one lives from the
        // first call to the end of the program, so the context is not torn down and built again
        // between one game and the next.
        static const sf::Texture keepsTheContext;
        Headless setup;
        setup.width = size.x;
        setup.height = size.y;
        setup.pictures = Headless::Pictures::Loaded;
        setup.level = "1";
        Played played{std::make_unique<Game>(setup), nullptr};
        auto scripted = std::make_unique<ScriptedInput>();
        // The address is taken before the move, which leaves scripted empty.
        played.input = scripted.get();
        played.game->ui.input = std::move(scripted);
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
    // The first pair shrinks, the second grows, and the third goes from 16:9 to 5:4, where the
    // width scales by 0.8 but the height by about 1.14. A layout that mixed up the two factors
    // would show only there.
    const sf::Vector2f sizes[][2] = {{{1920, 1080}, {1280, 720}}, {{1280, 720}, {2560, 1440}}, {{1600, 900}, {1280, 1024}}};
    for (int screen : {MainMenu, Play, Editor, Result}) {
        for (const auto& [from, to] : sizes) {
            Played switched = playedTo(screen, from);
            relayOut(*switched.game, computeLayout(to.x, to.y));
            // Both games get the same settle before their dumps, so the dumps are taken at the
            // same point of the script.
            ScreenTour(*switched.game, *switched.input, runPassWithoutDrawing).settle();
            const std::string relaid = layoutDump(*switched.game);
            const std::string relaidLevel = levelFileBytes(switched.game->world);

            const Played built = playedTo(screen, to);
            ScreenTour(*built.game, *built.input, runPassWithoutDrawing).settle();
            EXPECT_TRUE(sameDump(layoutDump(*built.game), relaid)) << "screen " << screen << " to " << to.x;
            EXPECT_EQ(levelFileBytes(built.game->world), relaidLevel) << "screen " << screen;
        }
    }
}

TEST_F(Relayout, AGlideUnderWayEndsWhereItWasHeading)
{
    Played played = playedTo(Play, {1920, 1080});
    Game& game = *played.game;
    ScreenTour tour(game, *played.input, runPassWithoutDrawing);
    tour.passOver(20, 14, scripted::keyPress(sf::Keyboard::A));  // another push: box, figure and enemies glide
    // No pass runs between this call and the checks, so relayOut itself has to bring the glides to
    // their ends.
    relayOut(game, computeLayout(1280, 720));
    const FieldView& field = game.view.field;
    const Cell box{14, 12};
    // Without a box on this cell the comparison below would say nothing about a pushed object, so
    // the test stops here.
    ASSERT_TRUE(game.world.tileAt(box).object);
    EXPECT_EQ(objectPoint(field, game.world, box, game.layout), cellStandingPoint(game.world, box, game.layout));
    EXPECT_EQ(field.markerPos, figureRestingPoint(game.world, game.layout));
    for (const Enemy& enemy : game.world.enemies)
        EXPECT_EQ(enemyPoint(field, enemy, game.layout), enemyRestingPoint(enemy, game.layout));
}

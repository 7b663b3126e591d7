#include "screens/PointedNames.h"

#include "screens/Palette.h"

#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "draw/ScreenSprites.h"
#include "screens/EditorFixture.h"
#include "support/OnDisplay.h"
#include "support/PlayField.h"

#include <SFML/Graphics/Image.hpp>

namespace {

std::string shownName(const Game& game) { return toWindows1252(game.view.pointedNameText.getString()); }

// Where a sprite is drawn in the window.
sf::FloatRect boundsOf(const Game& game, const PlacedSprite& sprite)
{
    const sf::Vector2f size = placedSize(sprite, game.layout);
    return {sprite.position.x, sprite.position.y, size.x, size.y};
}

struct NamedCell {
    const char* cell;  // as in a level file: raised, group, letter
    const char* name;
};

// Cells put at (12, 8), away from the player at (10, 10).
const NamedCell namedCells[] = {
    {"00c", "Wiese"},
    {"10c", "Wiese, erh\xF6ht"},
    {"00a", "Wasser"},
    {"00d", "Baum"},
    {"00e", "Felsen"},
    {"10f", "Erdh\xFCgel, erh\xF6ht"},
    {"00g", "Axt"},
    {"00h", "Spitzhacke"},
    {"00k", "Planke"},
    {"00l", "Falle (geschlossen)"},
    {"00m", "Falle (offen)"},
    {"00n", "Druckplatte (rot)"},
    {"00o", "Ziel"},
    {"01p", "Portal (blau)"},
    {"00q", "Sprungfeder"},
    {"00r", "Aufzug"},
    {"02s", "Tor (gelb)"},
    {"00t", "Schale (rot)"},
    {"01u", "Farbfeld (blau)"},
    {"00v", "Einbahnweg"},
    {"00w", "Eisscholle"},
    {"00x", "Eisscholle (gesprungen)"},
    {"00y", "Zuflucht"},
    {"00z", "Kiste auf Wiese"},
    {"10z", "Kiste auf Wiese, erh\xF6ht"},
    {"00A", "Kiste mit Kiste auf Wiese"},
    {"00B", "Kugel (rot) auf Wiese"},
    {"01C", "Kiste mit Kugel (blau) auf Wiese"},
    {"02D", "Monument (gelb) auf Wiese"},
    {"01H", "Kugel (blau) auf Druckplatte (blau)"},
    {"00L", "Boot auf Wasser"},
    {"00M", "Nest auf Wiese"},
    {"00N", "Nest auf Wasser"},
    {"00O", "Kreatur auf Wiese"},
    {"00P", "Wasserkreatur auf Wasser"},
};

class PointedNames : public PlayField {
protected:
    void pointAt(Cell cell)
    {
        const sf::Vector2i point = pointOn(cell);
        passAt(point.x, point.y);
    }
};

TEST_F(PointedNames, TheCellUnderThePointerIsNamedInTheBottomBar)
{
    const Cell named{12, 8};
    for (const NamedCell& c : namedCells) {
        play(fieldOf().set(10, 10, "00b").set(named.col, named.row, c.cell));
        pointAt(named);
        EXPECT_EQ(shownName(*game), c.name) << c.cell;
    }
}

TEST_F(PointedNames, ThePlayersOwnCellAndAnOpenGateAreNamedToo)
{
    // The box holds the plate down, so its gate stands open.
    play(fieldOf().set(10, 10, "10b").set(14, 10, "00F").set(16, 10, "00s"));
    pointAt({10, 10});
    EXPECT_EQ(shownName(*game), "Spielfigur auf Wiese, erh\xF6ht");
    pointAt({16, 10});
    EXPECT_EQ(shownName(*game), "Tor (offen)");
    pointAt({14, 10});
    EXPECT_EQ(shownName(*game), "Kiste auf Druckplatte (rot)");
}

TEST_F(PointedNames, NothingIsNamedWhileThePointerIsOffTheField)
{
    play(fieldOf().set(10, 10, "00b"));
    pointAt({12, 8});
    ASSERT_EQ(shownName(*game), "Wiese");
    passAt(5, 5);
    EXPECT_EQ(shownName(*game), "");
}

TEST_F(PointedNames, TheNameFollowsWhatTheRequestChanged)
{
    play(fieldOf().set(10, 10, "00b").set(11, 10, "00g"));
    pointAt({11, 10});
    EXPECT_EQ(shownName(*game), "Axt");
    pass(scripted::keyPress(sf::Keyboard::D));
    EXPECT_EQ(shownName(*game), "Wiese");
}

TEST_F(PointedNames, EachHeldItemIsNamedUnderItsIcon)
{
    const char* names[itemCount] = {"Axt", "Spitzhacke", "Schaufel", "Schwert", "Planke", "Falle"};
    for (int item = 0; item < itemCount; ++item) {
        const sf::Text& text = game->view.itemNameTexts[item];
        EXPECT_EQ(toWindows1252(text.getString()), names[item]);
        const sf::FloatRect icon = boundsOf(*game, itemIcon(*game, item));
        EXPECT_GE(text.getPosition().y, icon.top + icon.height - 1.0f) << names[item];
        EXPECT_LE(text.getPosition().y, icon.top + icon.height + 4.0f) << names[item];
    }
}

// The names drawn: a held item's name shows under its icon, one not held
// does not.
class DrawnItemNames : public WithPictures<PlayField> {
protected:
    // Dark pixels of text in the band under an icon, on the orange background.
    int darkPixelsUnderIcon(const sf::Image& frame, int item) const
    {
        const sf::FloatRect icon = boundsOf(*game, itemIcon(*game, item));
        int dark = 0;
        for (unsigned y = static_cast<unsigned>(icon.top + icon.height); y < static_cast<unsigned>(icon.top + icon.height + 20.0f); ++y)
            for (unsigned x = static_cast<unsigned>(icon.left - 10.0f); x < static_cast<unsigned>(icon.left + icon.width + 10.0f); ++x) {
                const sf::Color c = frame.getPixel(x, y);
                dark += c.r < 80 && c.g < 80 && c.b < 80;
            }
        return dark;
    }
};

TEST_F(DrawnItemNames, OnlyHeldItemsShowTheirNames)
{
    play(fieldOf().set(10, 10, "00b"));
    game->world.items[Shovel] = true;
    const sf::Image frame = drawnFrame();
    EXPECT_GT(darkPixelsUnderIcon(frame, Shovel), 20);
    EXPECT_EQ(darkPixelsUnderIcon(frame, Axe), 0);
}

// The bottom bar with every item held and a long name pointed at: each
// name keeps clear of its neighbours on every desktop, however large the
// text grows with the screen.
class BottomBarNames : public WithPictures<PlayField> {
protected:
    void expectNamesApart()
    {
        play(fieldOf().set(10, 10, "00b").set(12, 8, "01C"));
        game->world.items.fill(true);
        const sf::Vector2i point = pointOn({12, 8});
        passAt(point.x, point.y);
        ASSERT_EQ(shownName(*game), "Kiste mit Kugel (blau) auf Wiese");
        for (int item = 0; item + 1 < itemCount; ++item) {
            const sf::FloatRect left = game->view.itemNameTexts[item].getGlobalBounds();
            const sf::FloatRect right = game->view.itemNameTexts[item + 1].getGlobalBounds();
            EXPECT_LT(left.left + left.width, right.left) << item;
        }
        const sf::FloatRect last = game->view.itemNameTexts[itemCount - 1].getGlobalBounds();
        const sf::FloatRect pointed = game->view.pointedNameText.getGlobalBounds();
        EXPECT_LT(last.left + last.width, pointed.left);
        EXPECT_LE(pointed.left + pointed.width, game->layout.W);
        EXPECT_LE(pointed.top + pointed.height, game->layout.H);
    }
};

using Desktop2560x1440BottomBarNames = BottomBarNames;
using Desktop1280x720BottomBarNames = BottomBarNames;

TEST_F(BottomBarNames, StayApartAndInsideTheWindow) { expectNamesApart(); }
TEST_F(Desktop2560x1440BottomBarNames, StayApartAndInsideTheWindow) { expectNamesApart(); }
TEST_F(Desktop1280x720BottomBarNames, StayApartAndInsideTheWindow) { expectNamesApart(); }

using PaletteNames = EditorFixture;

TEST_F(PaletteNames, TheEntryUnderThePointerIsNamedInTheCurrentGroupsColour)
{
    struct Case {
        int entry;
        const char* name;
    };
    const Case cases[] = {
        {0, "Spielfigur"}, {1, "Wasser"}, {2, "Wiese"}, {5, "Erdh\xFCgel"}, {12, "Falle (offen)"},
        {13, "Druckplatte (rot)"}, {17, "Aufzug"}, {18, "Tor (rot)"}, {21, "Einbahnweg"}, {24, "Zuflucht"},
        {25, "Kiste"}, {26, "Kugel (rot)"}, {27, "Monument (rot)"}, {28, "Boot"}, {29, "Nest"}, {30, "Kreatur"},
    };
    for (const Case& c : cases) {
        const sf::Vector2i point = pointOnPaletteEntry(c.entry);
        passAt(point.x, point.y);
        EXPECT_EQ(shownName(*game), c.name) << "entry " << c.entry;
    }
    clickOn(game->ui.buttons[ChangeDesignButton]);
    const sf::Vector2i sphere = pointOnPaletteEntry(26);
    passAt(sphere.x, sphere.y);
    EXPECT_EQ(shownName(*game), "Kugel (blau)");
    // Over the field the palette names nothing.
    const sf::Vector2i cell = pointOnCell(10, 10);
    passAt(cell.x, cell.y);
    EXPECT_EQ(shownName(*game), "");
}

// Measuring the text needs the font.
using PaletteNamePlacement = WithPictures<EditorFixture>;

TEST_F(PaletteNamePlacement, TheNameStandsUnderItsEntryInsideTheWindow)
{
    for (int entry : {0, 15, paletteEntryCount - 1}) {
        const sf::Vector2i point = pointOnPaletteEntry(entry);
        passAt(point.x, point.y);
        const sf::FloatRect text = game->view.pointedNameText.getGlobalBounds();
        const sf::FloatRect icon = boundsOf(*game, paletteEntry(*game, entry));
        EXPECT_GE(text.left, 0.0f) << entry;
        EXPECT_LE(text.left + text.width, game->layout.W) << entry;
        EXPECT_GE(game->view.pointedNameText.getPosition().y, game->layout.paletteTop + game->layout.tileHeight) << entry;
        EXPECT_GT(text.width, 20.0f) << entry;
        if (entry == 15) {
            EXPECT_NEAR(text.left + text.width / 2.0f, icon.left + icon.width / 2.0f, 2.0f);
        }
    }
}

} // namespace

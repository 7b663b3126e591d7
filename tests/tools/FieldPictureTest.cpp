#include "levels/FieldPicture.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/OnDisplay.h"

#include <SFML/Graphics/Rect.hpp>
#include <vector>

namespace {

// Every look a level file can give the field: raised and flat cells, each
// terrain and group, a gate opened by its plates and one kept shut, a goal
// closed by a Sphere, boxes with loads, spawners on land and water, enemies
// on land, raised and in water facing both ways, the player on a raised cell.
std::string everyLook()
{
    return LevelBytes("00a")
        .set(17, 12, "10b")
        .set(5, 5, "10d").set(6, 5, "00e").set(7, 5, "10f").set(8, 5, "00g").set(9, 5, "10h")
        .set(10, 5, "00i").set(11, 5, "00j").set(12, 5, "00k").set(13, 5, "10l").set(14, 5, "00m")
        .set(20, 5, "10o").set(21, 5, "00B").set(22, 5, "00t").set(23, 5, "11t").set(24, 5, "02t")
        .set(25, 5, "00Q").set(26, 5, "000")
        .set(5, 7, "01F").set(6, 7, "11s").set(8, 7, "02n").set(9, 7, "02s")
        .set(5, 9, "10A").set(6, 9, "01C").set(7, 9, "02E").set(8, 9, "01H").set(9, 9, "12J")
        .set(10, 9, "00G").set(11, 9, "01I").set(12, 9, "02K")
        .set(5, 11, "00r").set(6, 11, "10r").set(7, 11, "00D").set(8, 11, "11D").set(10, 11, "00L")
        .set(11, 11, "10M").set(12, 11, "00N").set(14, 11, "10O").set(20, 11, "00O").set(16, 12, "00c")
        .set(15, 14, "00P").set(19, 15, "00P")
        .set(5, 13, "00p").set(6, 13, "11p").set(7, 13, "02p").set(8, 13, "00u").set(9, 13, "01u")
        .set(10, 13, "12u").set(11, 13, "00v").set(12, 13, "01v").set(13, 13, "02v").set(14, 13, "00w")
        .set(15, 13, "00x").set(16, 13, "00y").set(17, 14, "10q");
}

class FieldPicture : public WithPictures<GameHarness> {
protected:
    void prepareLevelFolder() override { writeLevel("1", everyLook()); }

    // Widgets the play screen draws over the field.
    std::vector<sf::FloatRect> widgetsOverField() const
    {
        const sf::FloatRect hover(game->view.field.hoverPoint, {game->layout.tileWidth, game->layout.tileHeight});
        std::vector<sf::FloatRect> widgets = {game->view.titleBox.getGlobalBounds(), hover};
        for (int i = 0; i < buttonCount; ++i)
            if (game->ui.buttons[i].screen == Play || i == MenuButton)
                widgets.push_back(game->ui.buttons[i].shape.getGlobalBounds());
        return widgets;
    }
};

bool under(const std::vector<sf::FloatRect>& widgets, unsigned x, unsigned y)
{
    for (const sf::FloatRect& widget : widgets)
        if (widget.contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
            return true;
    return false;
}

} // namespace

TEST_F(FieldPicture, MatchesThePlayScreensFrameWhereverItIsOpaque)
{
    game->ui.screen = Play;
    for (int i = 0; i < settlingPasses; ++i)
        pass();
    // The fixture does show both gate looks.
    ASSERT_EQ(tile(6, 7).type, GateOpen);
    ASSERT_EQ(tile(9, 7).type, GateClosed);
    const sf::Image frame = drawnFrame();
    sf::Image atlas;
    ASSERT_TRUE(atlas.loadFromFile("assets/textures.png"));
    const sf::Image picture = paintLevel(everyLook(), atlas);
    ASSERT_EQ(picture.getSize(), frame.getSize());

    const std::vector<sf::FloatRect> widgets = widgetsOverField();
    int compared = 0, mismatched = 0;
    for (unsigned y = 0; y < picture.getSize().y; ++y) {
        for (unsigned x = 0; x < picture.getSize().x; ++x) {
            const sf::Color painted = picture.getPixel(x, y);
            if (painted.a != 255 || under(widgets, x, y))
                continue;
            ++compared;
            const sf::Color shown = frame.getPixel(x, y);
            if (shown != painted && ++mismatched <= 5)
                ADD_FAILURE() << "at (" << x << ", " << y << ") the frame shows " << int(shown.r) << ","
                              << int(shown.g) << "," << int(shown.b) << " and the picture " << int(painted.r)
                              << "," << int(painted.g) << "," << int(painted.b);
        }
    }
    EXPECT_EQ(mismatched, 0);
    // The field covers most of the screen; a picture left clear would compare nothing.
    EXPECT_GT(compared, 1500000);
}

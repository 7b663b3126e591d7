#include "base/LayoutScale.h"
#include "play/PlayActions.h"
#include "play/UndoHistory.h"
#include "support/OnDisplay.h"
#include "support/PlayField.h"
#include "support/StateDump.h"

#include <cmath>

namespace {

// The player at (10, 10) with a tree to the right, which cannot be cut
// without the axe: a request toward it changes nothing but the facing.
LevelBytes treeToTheRight() { return fieldOf().set(10, 10, "00b").set(11, 10, "00d"); }

class RefusalFeedback : public PlayField {
protected:
    sf::Vector2f nudge() const { return game->view.field.nudge.offset(player(), game->layout); }
};

TEST_F(RefusalFeedback, ARefusedMoveBumpsAndChangesNoState)
{
    play(treeToTheRight());
    press(sf::Keyboard::D);  // turns the figure right, and is refused
    const std::string turned = playStateDump(*game);
    press(sf::Keyboard::D);
    EXPECT_TRUE(sameDump(turned, playStateDump(*game)));
    EXPECT_EQ(game->record.undo.actionCount(), 0);
    EXPECT_EQ(turns(), 0);
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Bump, Effect::Bump}));
}

TEST_F(RefusalFeedback, TheFigureLeansTowardTheRefusedCellAndBackWithinNineFrames)
{
    play(treeToTheRight());
    press(sf::Keyboard::D);
    const float way = pixelPosition(game->layout, 11, 10).x - pixelPosition(game->layout, 10, 10).x;
    float farthest = 0.0f;
    int frames = 0;
    while (game->view.field.nudge.active() && frames < 60) {
        EXPECT_GT(nudge().x, 0.0f) << "frame " << frames;
        EXPECT_EQ(nudge().y, 0.0f);
        farthest = std::max(farthest, nudge().x);
        pass();
        ++frames;
    }
    // At 60 frames a second, nine frames are 150 ms.
    EXPECT_LE(frames, 9);
    EXPECT_GE(farthest, 0.1f * way);
    EXPECT_LE(farthest, 0.25f * way);
    EXPECT_EQ(nudge(), sf::Vector2f());
}

TEST_F(RefusalFeedback, TheNextRequestIsTakenAtOnce)
{
    play(treeToTheRight());
    press(sf::Keyboard::D);
    ASSERT_TRUE(game->view.field.nudge.active());
    press(sf::Keyboard::A);
    EXPECT_EQ(player(), (Cell{9, 10}));
    EXPECT_EQ(turns(), 1);
    // The lean belonged to the cell the player left.
    EXPECT_EQ(nudge(), sf::Vector2f());
}

TEST_F(RefusalFeedback, AnUpwardRefusalLeansUpward)
{
    // Up a level from low ground: toward the raised cell up-left.
    play(fieldOf().set(10, 10, "00b").set(9, 9, "10c"));
    press(sf::Keyboard::W);
    EXPECT_LT(nudge().x, 0.0f);
    EXPECT_LT(nudge().y, 0.0f);
    EXPECT_EQ(played(Effect::Bump), 1);
}

TEST_F(RefusalFeedback, RulesAndTheSolversActionsNeitherBumpNorNudge)
{
    play(treeToTheRight());
    playAction(game->world, game->output, {Right, RequestKind::Step});
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_FALSE(game->view.field.nudge.active());
    EXPECT_TRUE(sounds().empty());
}

// The frame draws the lean: the figure's pixels move while it lasts.
using DrawnRefusal = WithPictures<RefusalFeedback>;

TEST_F(DrawnRefusal, TheFrameShowsTheFigureLeaning)
{
    play(treeToTheRight());
    press(sf::Keyboard::D);
    while (game->view.field.nudge.active())
        pass();
    const sf::Image atRest = drawnFrame();
    press(sf::Keyboard::D);
    pass();
    pass();  // the farthest frame
    const sf::Image leaning = drawnFrame();
    const sf::Vector2f place = pixelPosition(game->layout, 10, 10);
    int changed = 0;
    for (unsigned y = static_cast<unsigned>(place.y); y < static_cast<unsigned>(place.y + game->layout.tileHeight); ++y)
        for (unsigned x = static_cast<unsigned>(place.x); x < static_cast<unsigned>(place.x + game->layout.tileWidth); ++x)
            changed += atRest.getPixel(x, y) != leaning.getPixel(x, y);
    EXPECT_GT(changed, 100);
}

} // namespace

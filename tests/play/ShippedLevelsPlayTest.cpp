#include "support/PlayField.h"
#include "world/HexDirection.h"

#include <stdexcept>

namespace {

struct KeyStep {
    char letter;
    sf::Keyboard::Key key;
    int direction;
};

constexpr KeyStep keySteps[] = {
    {'W', sf::Keyboard::W, UpLeft},    {'E', sf::Keyboard::E, UpRight}, {'D', sf::Keyboard::D, Right},
    {'X', sf::Keyboard::X, DownRight}, {'Y', sf::Keyboard::Y, DownLeft}, {'A', sf::Keyboard::A, Left},
};

const KeyStep& keyStep(char letter)
{
    for (const KeyStep& step : keySteps)
        if (step.letter == letter)
            return step;
    throw std::invalid_argument(std::string("no key ") + letter);
}

bool bareSphereLeft(const Game& game)
{
    for (const Tile& tile : game.tiles)
        if (tile.objectType() == SphereKind)
            return true;
    return false;
}

struct Walkthrough {
    const char* level;
    const char* keys;
};

// Level 1: fetch the axe, cut through the trees. Level 2: push the box onto
// the plate and walk through the gate it opens. Level 3: push the sphere into
// the receptacle. Each ends with a step toward the goal.
const Walkthrough walkthroughs[] = {
    {"1", "EEDDDXXDDDDDDDDDDD"},
    {"2", "DDDDEDDXDDDDDDD"},
    {"3", "DDDDEDDDDDDDDE"},
};

using ShippedLevels = PlayField;

TEST_F(ShippedLevels, EachIsPlayedToItsGoalWithKeys)
{
    for (const Walkthrough& w : walkthroughs) {
        play(shippedLevel(w.level));
        const std::string keys = w.keys;
        for (char letter : keys.substr(0, keys.size() - 1))
            press(keyStep(letter).key);

        // The last key asks to step onto the goal: the level is won, the
        // player stays and no enemy turn runs.
        const KeyStep& last = keyStep(keys.back());
        const Cell before = player();
        const Cell goal = neighbour(before.col, before.row, last.direction);
        ASSERT_EQ(tile(goal.col, goal.row).type, Goal) << "level " << w.level;
        EXPECT_FALSE(bareSphereLeft(*game)) << "level " << w.level;
        const int turnsBefore = turns();
        press(last.key);
        EXPECT_EQ(player(), before) << "level " << w.level;
        EXPECT_EQ(turns(), turnsBefore) << "level " << w.level;
        EXPECT_EQ(game->screen, Result) << "level " << w.level;
        EXPECT_EQ(game->resultText.getString().toAnsiString(), "GESCHAFFT!") << "level " << w.level;
    }
}

} // namespace

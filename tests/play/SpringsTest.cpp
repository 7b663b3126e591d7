/*
 * Plays single steps onto a spring and checks where the player lands, whether an enemy turn ran
 * and which sounds were heard. A jump goes one cell beyond the spring in the direction of the
 * step. If that landing is refused, the whole step is: the player stays in front of the spring,
 * and no turn runs.
 */
#include "play/Springs.h"

#include "support/PlayField.h"

namespace {

// Three neighbours in one row, so a single D covers both the step and the jump.
constexpr Cell start{10, 10};
constexpr Cell spring{11, 10};
constexpr Cell landing{12, 10};

using Springs = PlayField;

TEST_F(Springs, LandingCases)
{
    struct Case {
        const char* landingCell;
        bool sword;
        bool jumps;
        std::vector<Effect> sounds;
    };
    // The first character of a landing cell is its height. A box is landed on from "00z" but not
    // from "10z", where it stands on raised ground.
    const Case cases[] = {
        {"00c", false, true, {Effect::Step, Effect::Spring}},
        {"10c", false, true, {Effect::Step, Effect::Spring}},  // a raised landing is fine
        {"00z", false, true, {Effect::Step, Effect::Spring}},  // onto a box on low ground
        {"10z", false, false, {Effect::Bump}},
        {"00L", false, true, {Effect::Spring}},                 // into a boat
        {"00a", false, false, {Effect::Bump}},
        {"00y", false, false, {Effect::Bump}},
        {"00B", false, false, {Effect::Bump}},
        {"00A", false, false, {Effect::Bump}},
        {"00n", false, false, {Effect::Bump}},
        {"00M", false, false, {Effect::Bump}},
        {"00O", false, false, {Effect::Bump}},
        {"00O", true, true, {Effect::Step, Effect::Spring, Effect::Kill}},
    };
    for (const Case& c : cases) {
        play(fieldOf()
                 .set(start.col, start.row, "00b")
                 .set(spring.col, spring.row, "00q")
                 .set(landing.col, landing.row, c.landingCell));
        // Set in both directions for each case, after the level is loaded and before the key is
        // pressed.
        game->world.items[Sword] = c.sword;
        press(sf::Keyboard::D);
        const std::string name = std::string(c.landingCell) + (c.sword ? " with the sword" : "");
        EXPECT_EQ(player(), c.jumps ? landing : start) << name;
        EXPECT_EQ(turns(), c.jumps ? 1 : 0) << name;
        EXPECT_EQ(sounds(), c.sounds) << name;
    }
}

TEST_F(Springs, LandingIsClampedIntoTheField)
{
    // From row 1 the cell beyond lies on row 0 and is clamped back to row 1.
    play(fieldOf().set(10, 2, "00b").set(10, 1, "00q"));
    press(sf::Keyboard::E);
    // Up-right from (10, 2) is the spring on (10, 1), and up-right from there is (11, 0), as odd
    // rows lie further right. The clamp changes only the row.
    EXPECT_EQ(player(), (Cell{11, 1}));
    EXPECT_EQ(turns(), 1);
}

TEST_F(Springs, LandingClampedOntoTheSpringItselfIsNoLanding)
{
    // Column 33 is the last one a player can stand on: the landing on 34 is clamped to 33, the
    // spring's own cell.
    play(fieldOf().set(32, 10, "00b").set(33, 10, "00q"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{32, 10}));
    EXPECT_EQ(turns(), 0);
    EXPECT_EQ(sounds(), std::vector<Effect>{Effect::Bump});
}

} // namespace

#include "play/PlayActions.h"

#include "base/Random.h"
#include "levels/LevelSaver.h"
#include "play/FieldMechanics.h"
#include "play/Outcome.h"
#include "support/PlayField.h"

#include <sstream>

namespace {

TEST(PlayActionLetters, LowercaseIsTheKeyAndCapitalTheRightPressTowardTheSameNeighbour)
{
    struct Case {
        char letter;
        int direction;
        sf::Keyboard::Key key;
    };
    const Case cases[] = {
        {'w', UpLeft, sf::Keyboard::W},    {'e', UpRight, sf::Keyboard::E}, {'d', Right, sf::Keyboard::D},
        {'x', DownRight, sf::Keyboard::X}, {'y', DownLeft, sf::Keyboard::Y}, {'a', Left, sf::Keyboard::A},
    };
    for (const Case& c : cases) {
        const char capital = static_cast<char>(c.letter - 'a' + 'A');
        for (const auto& [letter, kind] : {std::pair{c.letter, RequestKind::Step}, {capital, RequestKind::Placement}}) {
            const std::optional<PlayAction> action = actionOfLetter(letter);
            ASSERT_TRUE(action) << letter;
            EXPECT_EQ(action->direction, c.direction) << letter;
            EXPECT_EQ(action->kind, kind) << letter;
            EXPECT_EQ(letterOf(*action), letter);
        }
        EXPECT_EQ(movementKeys[c.direction - 1].key, c.key) << c.letter;
    }
}

TEST(PlayActionLetters, OtherCharactersAreNoAction)
{
    for (const char other : {'s', 'S', 'z', 'Z', 'q', '1', ' ', '\0', '\xE4'})
        EXPECT_FALSE(actionOfLetter(other)) << static_cast<int>(other);
}

// Everything of a game the rules read: the field with its open gates and
// lifts, the player, items, enemies in list order, the spawn counter, the
// random generator and whether the level has ended.
std::string rulesView(const Game& game)
{
    std::ostringstream view;
    view << levelFileBytes(game) << "\nterrain ";
    for (const Tile& tile : game.tiles)
        view << static_cast<char>('A' + tile.type) << tile.raised;
    view << "\nplayer " << game.playerCol << ',' << game.playerRow << " items ";
    for (const bool held : game.items)
        view << held;
    view << " spawn " << game.spawnCounter << " random " << random15::state() << " state "
         << static_cast<int>(levelState(game)) << "\nenemies";
    for (const Enemy& enemy : game.enemies)
        view << ' ' << enemy.col << ',' << enemy.row << (enemy.water ? 'w' : 'l');
    return view.str();
}

// Row 10: a Box, a plate of group 0 and a lift to the player's right, a gate
// of group 0 above.
LevelBytes plateGateAndLift()
{
    return fieldOf().set(5, 10, "00b").set(6, 10, "00z").set(8, 10, "00n").set(9, 10, "00r").set(10, 9, "00s");
}

// Around the player: a plank lying in the water to the left, water to the
// right, an armed trap up-left and the goal down-right.
LevelBytes planksTrapAndGoal()
{
    return fieldOf().set(5, 5, "00b").set(4, 5, "00k").set(6, 5, "00a").set(5, 4, "00m").set(6, 6, "00o");
}

// In row 1 next to the outer ring, an armed trap left of the player.
LevelBytes trapBelowTheBorder() { return fieldOf().set(5, 1, "00b").set(4, 1, "00m"); }

// The player walks a raised strip out of every land enemy's reach, so the
// enemies step at random: one on the ground, one in a pond, and those of a
// spawner every third turn.
LevelBytes enemiesAtRandom()
{
    LevelBytes level("00c", '3', "04711");
    for (int col = 4; col <= 12; ++col)
        level.set(col, 10, "10c");
    level.set(6, 10, "10b").set(8, 13, "00O").set(15, 15, "00M");
    for (int col = 19; col <= 22; ++col)
        for (int row = 4; row <= 6; ++row)
            level.set(col, row, "00a");
    return level.set(20, 5, "00P");
}

class PlayActions : public PlayField {
protected:
    std::string viewAfterActions(const LevelBytes& level, const std::string& letters)
    {
        play(level);
        for (const char letter : letters)
            playAction(*game, *actionOfLetter(letter));
        return rulesView(*game);
    }

    std::string viewAfterScreen(const LevelBytes& level, const std::string& letters)
    {
        play(level);
        enter(letters);
        return rulesView(*game);
    }
};

TEST_F(PlayActions, DoWhatTheirKeysAndRightPressesDoOnThePlayScreen)
{
    struct Case {
        LevelBytes level;
        std::string letters;
    };
    const Case cases[] = {
        {plateGateAndLift(), "ddd"},
        {planksTrapAndGoal(), "awWDx"},
        {trapBelowTheBorder(), "aEWd"},
        {enemiesAtRandom(), "dddaaaaaddddd"},
    };
    for (const Case& c : cases) {
        const std::string screen = viewAfterScreen(c.level, c.letters);
        EXPECT_EQ(viewAfterActions(c.level, c.letters), screen) << c.letters;
    }
}

TEST_F(PlayActions, FixturesReachWhatTheyAreMeantToShow)
{
    viewAfterActions(plateGateAndLift(), "ddd");
    EXPECT_EQ(at({9, 10}).objectType(), BoxKind);
    EXPECT_TRUE(at({9, 10}).raised);
    EXPECT_EQ(at({10, 9}).type, GateOpen);  // the player now presses the plate

    viewAfterActions(planksTrapAndGoal(), "awWDx");
    EXPECT_EQ(at({5, 4}).type, TrapClosed);
    EXPECT_EQ(at({6, 5}).type, Plank);
    EXPECT_EQ(levelState(*game), LevelState::Won);

    // Right presses onto the outer ring lay nothing; the key steps right.
    viewAfterActions(trapBelowTheBorder(), "aEWd");
    EXPECT_EQ(player(), (Cell{6, 1}));
    EXPECT_TRUE(game->items[TrapItem]);

    viewAfterActions(enemiesAtRandom(), "dddaaaaaddddd");
    EXPECT_NE(random15::state(), 4711u);  // the seed the level loaded
    EXPECT_GT(enemyCount(), 2);
}

TEST_F(PlayActions, LeaveTheFieldSettledSoLaterFramesChangeNothingTheRulesRead)
{
    play(plateGateAndLift());
    for (const char letter : std::string("dddaa")) {
        playAction(*game, *actionOfLetter(letter));
        const std::string settled = rulesView(*game);
        updateFieldMechanics(*game);
        EXPECT_EQ(rulesView(*game), settled) << letter;
    }
}

TEST_F(PlayActions, ReportWonAndLostAsTheResultScreenShowsThem)
{
    play(fieldOf().set(5, 5, "00b").set(7, 5, "00O"));
    EXPECT_EQ(levelState(*game), LevelState::Playing);
    playAction(*game, *actionOfLetter('d'));
    EXPECT_EQ(game->screen, Result);
    EXPECT_EQ(levelState(*game), LevelState::Lost);

    play(fieldOf().set(5, 5, "00b").set(6, 5, "00o"));
    playAction(*game, *actionOfLetter('d'));
    EXPECT_EQ(game->screen, Result);
    EXPECT_EQ(levelState(*game), LevelState::Won);
}

} // namespace

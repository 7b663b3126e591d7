#include "play/PlayState.h"

#include "core/Random.h"
#include "support/PlayField.h"
#include "support/StateDump.h"
#include "world/HexDirection.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr Cell start{10, 10};

// A level around the player's start at (10, 10) and the requests made on it:
// the keys W E D X Y A, or 'r' for a right click on the cell right of the
// player.
struct Situation {
    const char* name;
    LevelBytes level;
    const char* requests;
};

LevelBytes around(char spawnRate = '9', const std::string& seed = "00000")
{
    return LevelBytes("00c", spawnRate, seed).set(start.col, start.row, "00b");
}

const std::vector<Situation>& situations()
{
    static const std::vector<Situation> all = {
        {"steps, the enemies' turn and spawning", around('2', "12345").set(20, 10, "00O").set(25, 15, "00M"), "DDX"},
        {"an enemy out of reach steps at random",
         around('9', "4711").set(start.col, start.row, "10b").set(11, 10, "10c").set(12, 10, "10c").set(15, 12, "00O"),
         "DD"},
        {"picking up the axe and cutting a tree", around().set(11, 10, "00g").set(12, 10, "00d"), "DDD"},
        {"digging and breaking",
         around().set(11, 10, "00i").set(9, 10, "00h").set(12, 10, "00f").set(8, 10, "00e"), "DAAD"},
        {"placing a plank and a trap, arming a trap",
         around().set(11, 10, "00k").set(9, 10, "00m").set(12, 10, "00a").set(10, 9, "00l"), "DArDrDW"},
        {"a box onto a plate opens a gate", around().set(11, 10, "00z").set(12, 10, "01n").set(10, 12, "01s"), "D"},
        {"a sphere into its receptacle opens the goal",
         around().set(11, 10, "02B").set(12, 10, "02t").set(15, 15, "00o"), "D"},
        {"a monument chain",
         around().set(11, 10, "01D").set(11, 14, "01D").set(11, 16, "02D").set(15, 14, "00D"), "D"},
        {"a painter recolours a pushed sphere", around().set(11, 10, "00B").set(12, 10, "02u"), "D"},
        {"a loaded box passes on its load",
         around().set(start.col, start.row, "10b").set(11, 10, "00C").set(12, 10, "00z"), "D"},
        {"a box onto a lift", around().set(11, 10, "00z").set(12, 10, "00r"), "D"},
        {"boats and floes",
         around().set(11, 10, "00L").set(12, 10, "00a").set(13, 10, "00a").set(9, 10, "00w"), "ADADD"},
        {"the sword strikes an enemy", around('9', "00000").set(11, 10, "00j").set(14, 10, "00O"), "DDD"},
        {"a water enemy breaks a cracked floe",
         around().set(11, 10, "00x").set(12, 10, "00a").set(13, 10, "00P").set(9, 10, "00x"), "AD"},
        {"a portal", around().set(11, 10, "01p").set(20, 5, "01p"), "D"},
        {"a spring", around().set(11, 10, "00q"), "D"},
        {"an enemy caught in a trap", around().set(11, 10, "00m").set(13, 10, "00O"), "DD"},
    };
    return all;
}

sf::Keyboard::Key keyFor(char letter)
{
    switch (letter) {
    case 'W': return sf::Keyboard::W;
    case 'E': return sf::Keyboard::E;
    case 'D': return sf::Keyboard::D;
    case 'X': return sf::Keyboard::X;
    case 'Y': return sf::Keyboard::Y;
    case 'A': return sf::Keyboard::A;
    default: throw std::invalid_argument(std::string("no key for ") + letter);
    }
}

// What the game was like before one request.
struct Before {
    std::string dump;
    std::string state;
};

class PlayState : public PlayField {
protected:
    void request(char letter)
    {
        if (letter == 'r')
            pressOn(Cell{player().col + 1, player().row}, sf::Mouse::Right);
        else
            press(keyFor(letter));
    }

    // Plays the situation, remembering the game before each request.
    std::vector<Before> playThrough(const Situation& situation, const PlayStateCodec& codec)
    {
        std::vector<Before> befores;
        for (const char* letter = situation.requests; *letter != '\0'; ++letter) {
            befores.push_back({playStateDump(*game), codec.encode(*game)});
            request(*letter);
        }
        return befores;
    }

    bool everythingRests() const
    {
        for (const Tile& tile : game->tiles)
            if (tile.object && tile.object->shape.getPosition() != tile.overlay.getPosition())
                return false;
        for (const Enemy& enemy : game->enemies)
            if (enemy.moving || enemy.shape.getPosition() != enemy.target)
                return false;
        return game->markerPos == game->markerTarget && game->playerMarker.getPosition() == game->markerTarget;
    }
};

TEST_F(PlayState, RestoringEachEarlierStateGivesItBackExactly)
{
    for (const Situation& situation : situations()) {
        play(situation.level);
        const PlayStateCodec codec(*game);
        const std::vector<Before> befores = playThrough(situation, codec);
        for (auto before = befores.rbegin(); before != befores.rend(); ++before) {
            codec.restore(*game, before->state);
            EXPECT_EQ(playStateDump(*game), before->dump) << situation.name;
            EXPECT_EQ(codec.encode(*game), before->state) << situation.name;
            EXPECT_TRUE(everythingRests()) << situation.name;
        }
    }
}

TEST_F(PlayState, EveryRequestOfTheSituationsChangesTheState)
{
    for (const Situation& situation : situations()) {
        play(situation.level);
        const PlayStateCodec codec(*game);
        std::vector<Before> befores = playThrough(situation, codec);
        befores.push_back({playStateDump(*game), codec.encode(*game)});
        for (std::size_t i = 1; i < befores.size(); ++i)
            EXPECT_NE(befores[i].state, befores[i - 1].state) << situation.name << ", request " << i;
    }
}

TEST_F(PlayState, LaterStateComesBackAfterAnEarlierOne)
{
    for (const Situation& situation : situations()) {
        play(situation.level);
        const PlayStateCodec codec(*game);
        const std::string first = codec.encode(*game);
        playThrough(situation, codec);
        pass();
        const std::string dump = playStateDump(*game);
        const std::string last = codec.encode(*game);
        codec.restore(*game, first);
        codec.restore(*game, last);
        EXPECT_EQ(playStateDump(*game), dump) << situation.name;
        EXPECT_EQ(codec.encode(*game), last) << situation.name;
    }
}

TEST_F(PlayState, EqualStatesReachedByOtherWaysEncodeEqually)
{
    play(around('2'));
    const PlayStateCodec codec(*game);
    press(sf::Keyboard::D);
    press(sf::Keyboard::A);
    const std::string thereAndBack = codec.encode(*game);
    press(sf::Keyboard::D);
    press(sf::Keyboard::A);
    // Back on the start cell facing left, and the spawn counter has wrapped.
    EXPECT_EQ(codec.encode(*game), thereAndBack);
}

TEST_F(PlayState, UnchangedLevelEncodesInAFewBytes)
{
    play(around('3', "12345").set(14, 10, "00O").set(12, 12, "00z").set(13, 13, "00B").set(20, 15, "00M"));
    const PlayStateCodec codec(*game);
    // Player, flags, counter, generator, two empty change lists, one enemy.
    EXPECT_LE(codec.encode(*game).size(), 20u);
    press(sf::Keyboard::D);
    // The step moved the player and the enemy and spawned one more.
    EXPECT_LE(codec.encode(*game).size(), 32u);
}

TEST_F(PlayState, RestoreSetsTheGeneratorAndTheCounter)
{
    play(around('3', "12345").set(14, 10, "00O"));
    const PlayStateCodec codec(*game);
    random15::setState(99);
    game->spawnCounter = 2;
    const std::string state = codec.encode(*game);
    random15::next();
    game->spawnCounter = 0;
    codec.restore(*game, state);
    EXPECT_EQ(random15::state(), 99u);
    EXPECT_EQ(game->spawnCounter, 2);
}

} // namespace

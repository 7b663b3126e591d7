/*
 * Checks that PlayStateCodec turns a running game into a short string and back without loss. Each
 * codec is built from the world right after its level starts, and the states of that level are
 * encoded and restored through that same codec. The tests play requests, keep a dump and an
 * encoded state from before them, then restore and compare both. Restoring sets the world alone,
 * so the fixture also puts the pictures to rest before they are compared.
 */
#include "draw/ScreenSprites.h"
#include "play/PlayState.h"

#include "base/Random.h"
#include "support/PlaySituations.h"
#include "play/RandomField.h"
#include "support/CrowdedLevel.h"
#include "support/StateDump.h"
#include "world/HexDirection.h"

#include <random>
#include <vector>

namespace {

// What the game was like before one request.
struct Before {
    // Made without the codec, so a detail that encode leaves out can still show up as a
    // difference.
    std::string dump;
    std::string state;
};

class PlayState : public SituationField {
protected:
    // Plays the situation, remembering the game before each request.
    std::vector<Before> playThrough(const PlaySituation& situation, const PlayStateCodec& codec)
    {
        std::vector<Before> befores;
        for (const char* letter = situation.requests; *letter != '\0'; ++letter) {
            // Recorded before the request runs, so entry i is the state that undoing request i
            // must give back. The state after the final request is not in the list.
            befores.push_back({playStateDump(*game), codec.encode(game->world)});
            request(*letter);
        }
        return befores;
    }

    // As undo restores a state: the world, then its pictures at rest.
    void restore(const PlayStateCodec& codec, const std::string& state)
    {
        codec.restore(game->world, state);
        // The codec knows nothing of pictures. Without this they would stay where the undone moves
        // left them.
        settle(game->view.field, game->world, game->layout);
    }

    // Compares the drawn position of objects, loads, enemies and the figure with the place where
    // each belongs at rest, and gives up at the first one that is off.
    bool everythingRests() const
    {
        for (int col = 0; col < gridColumns; ++col) {
            for (int row = 0; row < gridRows; ++row) {
                const Tile& tile = game->world.tileAt(col, row);
                if (tile.object && objectDrawnAt(col, row) != standingPointOf(col, row))
                    return false;
                // A load rests 7 pixels higher on the screen than the object that carries it, and
                // y grows downward, hence the subtraction.
                if (isLoadedBox(tile.objectType()) && loadDrawnAt(col, row) != standingPointOf(col, row) - sf::Vector2f(0, 7))
                    return false;
            }
        }
        for (const Enemy& enemy : game->world.enemies)
            if (enemyPoint(game->view.field, enemy, game->layout) != enemyRestingPoint(enemy, game->layout))
                return false;
        return figure(*game).position == figureRestingPoint(game->world, game->layout);
    }
};

TEST_F(PlayState, RestoringEachEarlierStateGivesItBackExactly)
{
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        const PlayStateCodec codec(game->world);
        const std::vector<Before> befores = playThrough(situation, codec);
        // Going from last to first makes each restore start from the state that followed it, as
        // repeated undo does.
        for (auto before = befores.rbegin(); before != befores.rend(); ++before) {
            restore(codec, before->state);
            EXPECT_TRUE(sameDump(before->dump, playStateDump(*game))) << situation.name;
            EXPECT_EQ(codec.encode(game->world), before->state) << situation.name;
            EXPECT_TRUE(everythingRests()) << situation.name;
        }
    }
}

TEST_F(PlayState, EveryRequestOfTheSituationsChangesTheState)
{
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        const PlayStateCodec codec(game->world);
        std::vector<Before> befores = playThrough(situation, codec);
        // Adds the state after the final request, so that this request is compared too: three
        // requests give four states and three comparisons.
        befores.push_back({playStateDump(*game), codec.encode(game->world)});
        for (std::size_t i = 1; i < befores.size(); ++i)
            EXPECT_NE(befores[i].state, befores[i - 1].state) << situation.name << ", request " << i;
        // A situation must not end its level, or its later requests would no longer reach the play
        // screen.
        EXPECT_EQ(game->ui.screen, Play) << situation.name;
    }
}

TEST_F(PlayState, LaterStateComesBackAfterAnEarlierOne)
{
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        const PlayStateCodec codec(game->world);
        const std::string first = codec.encode(game->world);
        playThrough(situation, codec);
        pass();
        const std::string dump = playStateDump(*game);
        const std::string last = codec.encode(game->world);
        // Jumps to the start and then forward again, so restore must not depend on the wanted
        // state being older than the current one.
        restore(codec, first);
        restore(codec, last);
        EXPECT_TRUE(sameDump(dump, playStateDump(*game))) << situation.name;
        EXPECT_EQ(codec.encode(game->world), last) << situation.name;
    }
}

// Random keys and right clicks on random fields full of everything, enemies
// of both kinds included, until the level ends; then every state before a
// request is restored, last first.
TEST_F(PlayState, RandomPlayOnRandomFieldsIsRestoredRequestByRequest)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // The same seed makes the field and the requests, so the seed named in a failure is enough
        // to replay it.
        RandomField field(seed);
        play(field.level(3, 40));
        const PlayStateCodec codec(game->world);
        std::mt19937 random(seed);
        std::vector<Before> befores;
        for (int i = 0; i < 150 && game->ui.screen == Play; ++i) {
            befores.push_back({playStateDump(*game), codec.encode(game->world)});
            const int direction = std::uniform_int_distribution<int>(UpLeft, Left)(random);
            // A neighbour beyond the edge is brought back into the field, so the press has a valid
            // target there as well.
            const Cell target = clampToField(neighbour(player().col, player().row, direction));
            // Of the six equally likely values only 0 gives a right press, so about one request in
            // six is one.
            pressOn(target, std::uniform_int_distribution<int>(0, 5)(random) == 0 ? sf::Mouse::Right : sf::Mouse::Left);
        }
        for (auto before = befores.rbegin(); before != befores.rend(); ++before) {
            restore(codec, before->state);
            ASSERT_TRUE(sameDump(before->dump, playStateDump(*game))) << "seed " << seed;
            ASSERT_EQ(codec.encode(game->world), before->state) << "seed " << seed;
        }
    }
}

TEST_F(PlayState, EqualStatesReachedByOtherWaysEncodeEqually)
{
    play(aroundStart('2'));
    const PlayStateCodec codec(game->world);
    press(sf::Keyboard::D);
    press(sf::Keyboard::A);
    // The reference is taken after one round trip and not at the start, so both states follow the
    // same last key and differ only in the way that led to them.
    const std::string thereAndBack = codec.encode(game->world);
    press(sf::Keyboard::D);
    press(sf::Keyboard::A);
    // Back on the start cell facing left, and the spawn counter has wrapped.
    EXPECT_EQ(codec.encode(game->world), thereAndBack);
}

TEST_F(PlayState, UnchangedLevelEncodesInAFewBytes)
{
    // The codec is built from this level, so its box, sphere and spawner add nothing to the change
    // lists while they stand untouched.
    play(aroundStart('3', "12345").set(14, 10, "00O").set(12, 12, "00z").set(13, 13, "00B").set(20, 15, "00M"));
    const PlayStateCodec codec(game->world);
    // Player, flags, counter, generator, two empty change lists, one enemy.
    EXPECT_LE(codec.encode(game->world).size(), 20u);
    press(sf::Keyboard::D);
    // The step moved the player and the enemy and spawned one more.
    EXPECT_LE(codec.encode(game->world).size(), 32u);
}

// A crowded level keeps every enemy in every state, so an enemy costs at
// most three bytes, also once they have moved.
TEST_F(PlayState, AnEnemyTakesAtMostThreeBytes)
{
    std::size_t sizes[2][3] = {};
    const int enemies[2] = {0, 175};
    for (int crowd = 0; crowd < 2; ++crowd) {
        play(crowdedLevel(enemies[crowd]));
        const PlayStateCodec codec(game->world);
        for (std::size_t step = 0; step < 3; ++step) {
            // Encoded before the step, so index 0 is the untouched start and index 2 the state
            // after two steps.
            sizes[crowd][step] = codec.encode(game->world).size();
            press(sf::Keyboard::D);
        }
        // Makes sure that no enemy was lost or added on the way, since the limit below counts on
        // exactly 175.
        ASSERT_EQ(game->world.enemies.size(), static_cast<std::size_t>(enemies[crowd]));
    }
    // Subtracting the size without enemies takes out what both levels share. What is left may be 3
    // * 175 = 525 bytes.
    for (std::size_t step = 0; step < 3; ++step)
        EXPECT_LE(sizes[1][step] - sizes[0][step], 3u * 175u) << "after " << step << " steps";
}

// What the packed bytes cannot say follows them: a previous cell that is no
// neighbour, a previous height other than the enemy's own.
TEST_F(PlayState, EnemiesFromAfarOrFromAnotherHeightComeBackExactly)
{
    play(aroundStart('3'));
    const PlayStateCodec codec(game->world);
    Enemy fromAfar = makeEnemy(5, 5, false, Facing::Right, false);
    fromAfar.prevCol = 30;
    fromAfar.prevRow = 20;
    Enemy fromBelow = makeEnemy(6, 6, true, Facing::Left, false);
    fromBelow.prevCol = 7;
    fromBelow.prevRow = 6;
    // Stands in the last column and row and came from (0, 0), so both ends of the coordinate range
    // are packed.
    Enemy everythingSet = makeEnemy(gridColumns - 1, gridRows - 1, true, Facing::Right, true);
    everythingSet.prevCol = 0;
    everythingSet.prevRow = 0;
    everythingSet.prevRaised = true;
    game->world.enemies.clear();
    for (const Enemy& enemy : {fromAfar, fromBelow, everythingSet})
        game->world.enemies.push_back(enemy);
    const std::string dump = playStateDump(*game);
    const std::string state = codec.encode(game->world);
    // Emptied first, so the enemies compared below can come only from the encoded state.
    game->world.enemies.clear();
    restore(codec, state);
    EXPECT_TRUE(sameDump(dump, playStateDump(*game)));
    EXPECT_EQ(codec.encode(game->world), state);
}

TEST_F(PlayState, RestoreSetsTheGeneratorAndTheCounter)
{
    play(aroundStart('3', "12345").set(14, 10, "00O"));
    const PlayStateCodec codec(game->world);
    game->world.random.state = 99;
    game->world.spawnCounter = 2;
    const std::string state = codec.encode(game->world);
    // Both values are moved on after encoding, so the test fails if restore leaves either of them
    // alone.
    game->world.random.next();
    game->world.spawnCounter = 0;
    restore(codec, state);
    EXPECT_EQ(game->world.random.state, 99u);
    EXPECT_EQ(game->world.spawnCounter, 2);
}

} // namespace

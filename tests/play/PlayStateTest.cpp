#include "play/PlayState.h"

#include "base/Random.h"
#include "play/PlaySituations.h"
#include "play/RandomField.h"
#include "support/CrowdedLevel.h"
#include "support/StateDump.h"
#include "world/HexDirection.h"

#include <random>
#include <vector>

namespace {

// What the game was like before one request.
struct Before {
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
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        const PlayStateCodec codec(*game);
        const std::vector<Before> befores = playThrough(situation, codec);
        for (auto before = befores.rbegin(); before != befores.rend(); ++before) {
            codec.restore(*game, before->state);
            EXPECT_TRUE(sameDump(before->dump, playStateDump(*game))) << situation.name;
            EXPECT_EQ(codec.encode(*game), before->state) << situation.name;
            EXPECT_TRUE(everythingRests()) << situation.name;
        }
    }
}

TEST_F(PlayState, EveryRequestOfTheSituationsChangesTheState)
{
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        const PlayStateCodec codec(*game);
        std::vector<Before> befores = playThrough(situation, codec);
        befores.push_back({playStateDump(*game), codec.encode(*game)});
        for (std::size_t i = 1; i < befores.size(); ++i)
            EXPECT_NE(befores[i].state, befores[i - 1].state) << situation.name << ", request " << i;
        EXPECT_EQ(game->screen, Play) << situation.name;
    }
}

TEST_F(PlayState, LaterStateComesBackAfterAnEarlierOne)
{
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        const PlayStateCodec codec(*game);
        const std::string first = codec.encode(*game);
        playThrough(situation, codec);
        pass();
        const std::string dump = playStateDump(*game);
        const std::string last = codec.encode(*game);
        codec.restore(*game, first);
        codec.restore(*game, last);
        EXPECT_TRUE(sameDump(dump, playStateDump(*game))) << situation.name;
        EXPECT_EQ(codec.encode(*game), last) << situation.name;
    }
}

// Random keys and right clicks on random fields full of everything, enemies
// of both kinds included, until the level ends; then every state before a
// request is restored, last first.
TEST_F(PlayState, RandomPlayOnRandomFieldsIsRestoredRequestByRequest)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        RandomField field(seed);
        play(field.level(3, 40));
        const PlayStateCodec codec(*game);
        std::mt19937 random(seed);
        std::vector<Before> befores;
        for (int i = 0; i < 150 && game->screen == Play; ++i) {
            befores.push_back({playStateDump(*game), codec.encode(*game)});
            const int direction = std::uniform_int_distribution<int>(UpLeft, Left)(random);
            const Cell target = clampToField(neighbour(player().col, player().row, direction));
            pressOn(target, std::uniform_int_distribution<int>(0, 5)(random) == 0 ? sf::Mouse::Right : sf::Mouse::Left);
        }
        for (auto before = befores.rbegin(); before != befores.rend(); ++before) {
            codec.restore(*game, before->state);
            ASSERT_TRUE(sameDump(before->dump, playStateDump(*game))) << "seed " << seed;
            ASSERT_EQ(codec.encode(*game), before->state) << "seed " << seed;
        }
    }
}

TEST_F(PlayState, EqualStatesReachedByOtherWaysEncodeEqually)
{
    play(aroundStart('2'));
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
    play(aroundStart('3', "12345").set(14, 10, "00O").set(12, 12, "00z").set(13, 13, "00B").set(20, 15, "00M"));
    const PlayStateCodec codec(*game);
    // Player, flags, counter, generator, two empty change lists, one enemy.
    EXPECT_LE(codec.encode(*game).size(), 20u);
    press(sf::Keyboard::D);
    // The step moved the player and the enemy and spawned one more.
    EXPECT_LE(codec.encode(*game).size(), 32u);
}

// A crowded level keeps every enemy in every state, so an enemy costs at
// most three bytes, also once they have moved.
TEST_F(PlayState, AnEnemyTakesAtMostThreeBytes)
{
    std::size_t sizes[2][3] = {};
    const int enemies[2] = {0, 175};
    for (int crowd = 0; crowd < 2; ++crowd) {
        play(crowdedLevel(enemies[crowd]));
        const PlayStateCodec codec(*game);
        for (std::size_t step = 0; step < 3; ++step) {
            sizes[crowd][step] = codec.encode(*game).size();
            press(sf::Keyboard::D);
        }
        ASSERT_EQ(game->enemies.size(), static_cast<std::size_t>(enemies[crowd]));
    }
    for (std::size_t step = 0; step < 3; ++step)
        EXPECT_LE(sizes[1][step] - sizes[0][step], 3u * 175u) << "after " << step << " steps";
}

// What the three bytes cannot say follows them: a previous cell that is no
// neighbour, a picture other than the one for land or water.
TEST_F(PlayState, EnemiesFromAfarOrWithAnotherPictureComeBackExactly)
{
    play(aroundStart('3'));
    const PlayStateCodec codec(*game);
    Enemy fromAfar = makeEnemy(game->texture(Sprite::EnemyLand), 5, 5, false, true, false);
    fromAfar.prevCol = 30;
    fromAfar.prevRow = 20;
    Enemy otherPicture = makeEnemy(game->texture(Sprite::EnemyWater), 6, 6, true, false, false);
    otherPicture.prevCol = 7;
    otherPicture.prevRow = 6;
    Enemy everythingSet = makeEnemy(game->texture(Sprite::Rock), gridColumns - 1, gridRows - 1, true, true, true);
    everythingSet.prevCol = 0;
    everythingSet.prevRow = 0;
    everythingSet.prevRaised = true;
    game->enemies = {fromAfar, otherPicture, everythingSet};
    const std::string dump = playStateDump(*game);
    const std::string state = codec.encode(*game);
    game->enemies.clear();
    codec.restore(*game, state);
    EXPECT_TRUE(sameDump(dump, playStateDump(*game)));
    EXPECT_EQ(codec.encode(*game), state);
}

TEST_F(PlayState, RestoreSetsTheGeneratorAndTheCounter)
{
    play(aroundStart('3', "12345").set(14, 10, "00O"));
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

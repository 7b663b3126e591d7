#include "core/Random.h"
#include "levels/LevelLoader.h"
#include "play/EnemyTurn.h"
#include "play/FieldMechanics.h"
#include "play/LinearScanFrontier.h"
#include "play/RandomField.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

#include <sstream>
#include <vector>

namespace {

// Passes the choices on and writes down every cell the searches expand.
class RecordingFrontier final : public PathFrontier {
public:
    explicit RecordingFrontier(PathFrontier& chooser) : chooser(chooser) {}

    void clear() override { chooser.clear(); }
    void add(const PathCells& cells, int index) override { chooser.add(cells, index); }
    std::optional<int> takeNext(const PathCells& cells) override
    {
        const std::optional<int> next = chooser.takeNext(cells);
        expanded.push_back(next.value_or(-1));
        return next;
    }

    std::vector<int> expanded;

private:
    PathFrontier& chooser;
};

class EnemyPathEquality : public GameHarness {
protected:
    // Plays the turns with the given frontier from a fresh load; the whole
    // enemy list, the field and the counters after each turn.
    struct Turns {
        std::vector<std::string> states;
        std::vector<int> expanded;
    };

    Turns playTurns(const std::string& level, const std::vector<Cell>& playerCells, PathFrontier& chooser)
    {
        // The loader turns the enemies toward the player.
        game->playerCol = playerCells.front().col;
        game->playerRow = playerCells.front().row;
        loadLevelBytes(*game, level, "t", true);
        game->screen = Play;
        RecordingFrontier frontier(chooser);
        Turns turns;
        for (const Cell player : playerCells) {
            game->playerCol = player.col;
            game->playerRow = player.row;
            enemyTurn(*game, frontier);
            updateFieldMechanics(*game);
            turns.states.push_back(state());
        }
        turns.expanded = frontier.expanded;
        return turns;
    }

    std::string state() const
    {
        std::ostringstream out;
        for (const Enemy& e : game->enemies)
            out << "enemy " << e.col << ',' << e.row << " from " << e.prevCol << ',' << e.prevRow << " raised "
                << e.raised << e.prevRaised << " water " << e.water << " moving " << e.moving << " at " << e.pos.x
                << ',' << e.pos.y << " to " << e.target.x << ',' << e.target.y << " mirrored "
                << isMirrored(e.shape) << '\n';
        for (int i = 0; i < tileCount; ++i)
            out << game->tiles[i].type << game->tiles[i].raised << game->tiles[i].objectType() << ' ';
        out << "\nspawn " << game->spawnCounter << " screen " << game->screen << " random " << random15::state();
        return out.str();
    }
};

TEST_F(EnemyPathEquality, TheGamesSearchChoosesTheSameCellsAsTheLinearScan)
{
    constexpr int fields = 36;
    constexpr int turns = 8;
    RandomField random(20240611u);
    std::size_t expansions = 0;
    for (int field = 0; field < fields; ++field) {
        const int enemyPercent = (field % 3 == 0) ? 1 : (field % 3 == 1 ? 3 : 8);
        const int groundPercent = (field % 2 == 0) ? 0 : 70;
        const LevelBytes level = random.level(enemyPercent, groundPercent);
        const std::vector<Cell> playerCells = random.walk(turns);
        LinearScanFrontier reference;
        const Turns expected = playTurns(level, playerCells, reference);
        PathQueue queue;
        const Turns actual = playTurns(level, playerCells, queue);
        for (int turn = 0; turn < turns; ++turn)
            ASSERT_EQ(actual.states[turn], expected.states[turn]) << "field " << field << " turn " << turn;
        ASSERT_EQ(actual.expanded, expected.expanded) << "field " << field;
        expansions += expected.expanded.size();
    }
    // The searches had plenty to do.
    EXPECT_GT(expansions, fields * turns * 1000u);
}

} // namespace

#include "base/Random.h"
#include "game/LevelInPlay.h"
#include "play/EnemyTurn.h"
#include "play/FieldMechanics.h"
#include "support/LiteralPathSearch.h"
#include "play/RandomField.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

#include <sstream>
#include <vector>

namespace {

constexpr float unknown = -1.0f;

// One enemy's search: what it chose and everything it left in its scratch grid, or
// that the game's search knew from an earlier one that the enemy has no way.
struct SearchRecord {
    bool skipped = false;
    int player = 0;
    std::optional<Cell> next;
    PathCells cells;
};

// A search the whole field ran through: no open cell is left and the player
// was never reached.
bool ranOutOfCells(const SearchRecord& search)
{
    for (const PathCell& cell : search.cells)
        if (cell.cost != unknown && !cell.closed)
            return false;
    return !search.next && search.cells[search.player].cost == unknown;
}

// The first cell whose cost, estimate or closed flag differs; -1 if none.
int firstDifferentCell(const PathCells& a, const PathCells& b)
{
    for (int i = 0; i < tileCount; ++i)
        if (a[i].cost != b[i].cost || a[i].estimate != b[i].estimate || a[i].closed != b[i].closed)
            return i;
    return -1;
}

// Passes everything on to the search it wraps and writes down each search.
class RecordingSearch final : public PathSearch {
public:
    explicit RecordingSearch(PathSearch& search) : search(search) {}

    void startTurn(const World& world) override { search.startTurn(world); }
    void tileChanged(const World& world, Cell cell) override
    {
        ++tileChanges;
        search.tileChanged(world, cell);
    }
    std::optional<Cell> nextCellTowardPlayer(const World& world, const Enemy& enemy) override
    {
        SearchRecord record;
        const auto* gameSearch = dynamic_cast<const EnemyPathSearch*>(&search);
        record.skipped = gameSearch && gameSearch->knowsNoWayFrom(enemy);
        record.player = tileIndex(world.playerCol, world.playerRow);
        record.next = search.nextCellTowardPlayer(world, enemy);
        record.cells = search.scratch();
        searches.push_back(record);
        return record.next;
    }
    const PathCells& scratch() const override { return search.scratch(); }

    std::vector<SearchRecord> searches;
    int tileChanges = 0;

private:
    PathSearch& search;
};

class EnemyPathEquality : public GameHarness {
protected:
    // Plays the turns with the given search from a fresh load; the whole
    // enemy list, the field and the counters after each turn.
    struct Turns {
        std::vector<std::string> states;
        std::vector<SearchRecord> searches;
        int tileChanges = 0;
    };

    Turns playTurns(const std::string& level, const std::vector<Cell>& playerCells, PathSearch& search)
    {
        // The loader turns the enemies toward the player.
        game->world.playerCol = playerCells.front().col;
        game->world.playerRow = playerCells.front().row;
        loadLevelBytes(*game, level, "t", true);
        game->ui.screen = Play;
        RecordingSearch recording(search);
        Turns turns;
        for (const Cell player : playerCells) {
            game->world.playerCol = player.col;
            game->world.playerRow = player.row;
            enemyTurn(game->world, game->output, recording, findMachinery(game->world));
            updateFieldMechanics(*game);
            turns.states.push_back(state());
        }
        turns.searches = std::move(recording.searches);
        turns.tileChanges = recording.tileChanges;
        return turns;
    }

    std::string state() const
    {
        std::ostringstream out;
        for (const Enemy& e : game->world.enemies) {
            const sf::Vector2f at = enemyPoint(game->view.field, e, game->layout);
            const sf::Vector2f to = enemyRestingPoint(e, game->layout);
            out << "enemy " << e.col << ',' << e.row << " from " << e.prevCol << ',' << e.prevRow << " raised "
                << e.raised << e.prevRaised << " water " << e.water << " at " << at.x << ',' << at.y << " to "
                << to.x << ',' << to.y << " mirrored " << enemyMirrored(e) << '\n';
        }
        for (int i = 0; i < tileCount; ++i)
            out << int(game->world.tiles[i].type) << game->world.tiles[i].raised << game->world.tiles[i].objectType()
                << ' ';
        out << "\nspawn " << game->world.spawnCounter << " screen " << game->ui.screen << " random " << game->world.random.state;
        return out.str();
    }
};

// Where the game's search runs, it leaves every cell's cost, estimate and
// closed flag as the literal one does, so it expanded the same cells; where
// it skips a search, the literal one ran through every cell the enemy could
// reach without finding the player.
TEST_F(EnemyPathEquality, TheGamesSearchChoosesTheSameCellsAsTheLiteralSearch)
{
    constexpr int fields = 36;
    constexpr int turns = 8;
    RandomField random(20240611u);
    std::size_t expansions = 0;
    int skipped = 0;
    int tileChanges = 0;
    for (int field = 0; field < fields; ++field) {
        const int enemyPercent = (field % 3 == 0) ? 1 : (field % 3 == 1 ? 3 : 8);
        const int groundPercent = (field % 2 == 0) ? 0 : 70;
        const LevelBytes level = random.level(enemyPercent, groundPercent);
        const std::vector<Cell> playerCells = random.walk(turns);
        LiteralPathSearch literal;
        const Turns expected = playTurns(level, playerCells, literal);
        EnemyPathSearch gameSearch;
        const Turns actual = playTurns(level, playerCells, gameSearch);
        for (int turn = 0; turn < turns; ++turn)
            ASSERT_EQ(actual.states[turn], expected.states[turn]) << "field " << field << " turn " << turn;
        ASSERT_EQ(actual.searches.size(), expected.searches.size()) << "field " << field;
        ASSERT_EQ(actual.tileChanges, expected.tileChanges) << "field " << field;
        for (std::size_t i = 0; i < expected.searches.size(); ++i) {
            const SearchRecord& want = expected.searches[i];
            const SearchRecord& got = actual.searches[i];
            if (got.skipped) {
                ASSERT_TRUE(ranOutOfCells(want)) << "field " << field << " search " << i;
                ++skipped;
                continue;
            }
            ASSERT_TRUE(got.next == want.next) << "field " << field << " search " << i;
            ASSERT_EQ(firstDifferentCell(got.cells, want.cells), -1) << "field " << field << " search " << i;
            for (const PathCell& cell : want.cells)
                expansions += cell.closed;
        }
        tileChanges += actual.tileChanges;
    }
    // The searches had plenty to do, and some enemies learnt from earlier
    // searches and from tiles their kind broke.
    EXPECT_GT(expansions, fields * turns * 1000u);
    EXPECT_GT(skipped, 100);
    EXPECT_GT(tileChanges, 10);
}

} // namespace

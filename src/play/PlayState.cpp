#include "play/PlayState.h"

#include "play/FieldMechanics.h"
#include "world/World.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

static_assert(sizeof(Tile) == 6, "a tile is six bytes of plain values");

// Numbers go out seven bits to a byte, so small ones (most of them) take one.
class StateWriter {
public:
    explicit StateWriter(std::string& bytes) : bytes(bytes) {}

    void number(std::uint32_t value)
    {
        while (value >= 0x80) {
            bytes.push_back(static_cast<char>((value & 0x7F) | 0x80));
            value >>= 7;
        }
        bytes.push_back(static_cast<char>(value));
    }
    void byte(std::uint32_t value) { bytes.push_back(static_cast<char>(value & 0xFF)); }
    void word(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            byte(value >> shift);
    }

private:
    std::string& bytes;
};

// Reads what StateWriter wrote; past the end every number is 0.
class StateReader {
public:
    explicit StateReader(const std::string& bytes) : bytes(bytes) {}

    std::uint32_t number()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35 && at < bytes.size(); shift += 7) {
            const auto next = static_cast<unsigned char>(bytes[at++]);
            value |= static_cast<std::uint32_t>(next & 0x7F) << shift;
            if ((next & 0x80) == 0)
                break;
        }
        return value;
    }
    std::uint32_t byte() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : 0u; }
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= byte() << shift;
        return value;
    }

private:
    const std::string& bytes;
    std::size_t at = 0;
};

Cell cellOfIndex(std::uint32_t index)
{
    const int bounded = static_cast<int>(index % tileCount);
    return {bounded / gridRows, bounded % gridRows};
}

// The player: cell, then items and facing in one number.
constexpr std::uint32_t facesLeftBit = 1u << itemCount;

void writePlayer(StateWriter& out, const World& world, bool withFacing)
{
    std::uint32_t flags = 0;
    for (int item = 0; item < itemCount; ++item)
        flags |= static_cast<std::uint32_t>(world.items[item]) << item;
    if (withFacing && world.playerFacing == Facing::Left)
        flags |= facesLeftBit;
    out.number(static_cast<std::uint32_t>(tileIndex(world.playerCol, world.playerRow)));
    out.number(flags);
}

void readPlayer(StateReader& in, World& world)
{
    const Cell cell = cellOfIndex(in.number());
    const std::uint32_t flags = in.number();
    world.playerCol = cell.col;
    world.playerRow = cell.row;
    for (int item = 0; item < itemCount; ++item)
        world.items[item] = (flags >> item & 1) != 0;
    world.playerFacing = (flags & facesLeftBit) != 0 ? Facing::Left : Facing::Right;
}

// A tile in two bytes, four with an object: terrain with height, the goal's
// look and whether an object follows; the group; the object's kind and group.
constexpr std::uint32_t raisedBit = 1u << 5;
constexpr std::uint32_t goalClosedBit = 1u << 6;
constexpr std::uint32_t objectBit = 1u << 7;

void writeTile(StateWriter& out, const Tile& tile)
{
    out.byte(tile.type | (tile.raised ? raisedBit : 0) | (tile.goalClosed ? goalClosedBit : 0) |
             (tile.object ? objectBit : 0));
    out.byte(static_cast<std::uint8_t>(tile.group));
    if (!tile.object)
        return;
    out.byte(tile.object.type);
    out.byte(static_cast<std::uint8_t>(tile.object.group));
}

Tile readTile(StateReader& in)
{
    Tile tile;
    const std::uint32_t first = in.byte();
    tile.type = static_cast<std::uint8_t>(first & 0x1F);
    tile.raised = (first & raisedBit) != 0;
    tile.goalClosed = (first & goalClosedBit) != 0;
    tile.group = static_cast<std::int8_t>(in.byte());
    if (first & objectBit) {
        tile.object.type = static_cast<std::uint8_t>(in.byte());
        tile.object.group = static_cast<std::int8_t>(in.byte());
    }
    return tile;
}

// An enemy in two bytes: its cell, height, kind, facing, and whether a third
// byte tells where it came from (as one of the nine cells around it, or
// else by number) and how high it stood there.
constexpr std::uint32_t enemyRaised = 1u << 10;
constexpr std::uint32_t enemyInWater = 1u << 11;
constexpr std::uint32_t enemyFacesRight = 1u << 12;
constexpr std::uint32_t enemyHasPast = 1u << 13;
constexpr std::uint32_t farPast = 15;
constexpr std::uint32_t pastRaised = 1u << 4;

std::uint32_t pastCode(const Enemy& enemy)
{
    const int dc = enemy.prevCol - enemy.col;
    const int dr = enemy.prevRow - enemy.row;
    if (dc < -1 || dc > 1 || dr < -1 || dr > 1)
        return farPast;
    return static_cast<std::uint32_t>((dc + 1) * 3 + dr + 1);
}

void writeEnemy(StateWriter& out, const Enemy& enemy, bool withFacing, bool withPast)
{
    const bool hasPast =
        withPast && (enemy.prevCol != enemy.col || enemy.prevRow != enemy.row || enemy.prevRaised != enemy.raised);
    const std::uint32_t packed = static_cast<std::uint32_t>(tileIndex(enemy.col, enemy.row)) |
                                 (enemy.raised ? enemyRaised : 0) | (enemy.water ? enemyInWater : 0) |
                                 (withFacing && enemy.facing == Facing::Right ? enemyFacesRight : 0) |
                                 (hasPast ? enemyHasPast : 0);
    out.byte(packed);
    out.byte(packed >> 8);
    if (!hasPast)
        return;
    const std::uint32_t code = pastCode(enemy);
    out.byte(code | (enemy.prevRaised ? pastRaised : 0));
    if (code == farPast)
        out.number(static_cast<std::uint32_t>(tileIndex(enemy.prevCol, enemy.prevRow)));
}

Enemy readEnemy(StateReader& in)
{
    const std::uint32_t low = in.byte();
    const std::uint32_t packed = low | in.byte() << 8;
    const Cell cell = cellOfIndex(packed & 0x3FF);
    const Facing facing = (packed & enemyFacesRight) != 0 ? Facing::Right : Facing::Left;
    Enemy enemy = makeEnemy(cell.col, cell.row, (packed & enemyRaised) != 0, facing, (packed & enemyInWater) != 0);
    enemy.prevRaised = enemy.raised;
    if ((packed & enemyHasPast) == 0)
        return enemy;
    const std::uint32_t past = in.byte();
    const std::uint32_t code = past & 0xF;
    enemy.prevRaised = (past & pastRaised) != 0;
    if (code == farPast) {
        const Cell previous = cellOfIndex(in.number());
        enemy.prevCol = previous.col;
        enemy.prevRow = previous.row;
    } else {
        enemy.prevCol = cell.col + static_cast<int>(code / 3) - 1;
        enemy.prevRow = cell.row + static_cast<int>(code % 3) - 1;
    }
    return enemy;
}

// The player, the spawn counter and the random generator come before the
// tiles.
void skipHead(StateReader& in)
{
    in.number();
    in.number();
    in.number();
    in.word();
}

// Calls `visit(index, tile)` for each changed tile written, in order.
template <typename Visit>
void readChangedTiles(StateReader& in, Visit visit)
{
    int index = -1;
    for (std::uint32_t gap = in.number(); gap != 0; gap = in.number()) {
        index += static_cast<int>(gap);
        const Tile tile = readTile(in);
        if (index < tileCount)
            visit(index, tile);
    }
}

// An enemy that shares its cell may be sent back where it came from before
// it acts (the player struck the other one there); elsewhere that is always
// written anew before anything reads it.
std::bitset<tileCount> cellsOfSeveralEnemies(const EnemyList& enemies)
{
    std::bitset<tileCount> seen;
    std::bitset<tileCount> several;
    for (const Enemy& enemy : enemies) {
        const int index = tileIndex(enemy.col, enemy.row);
        several[index] = several[index] || seen[index];
        seen.set(index);
    }
    return several;
}

// A tile's six bytes as one number, so that two tiles compare at once. Read
// in two loads of their own size: one load of the number would have to wait
// for the parts first stored to memory.
std::uint64_t bitsOfTile(const Tile& tile)
{
    static_assert(sizeof(Tile) == sizeof(std::uint32_t) + sizeof(std::uint16_t), "a tile in two loads");
    std::uint32_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, &tile, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&tile) + sizeof low, sizeof high);
    return std::uint64_t{high} << 32 | low;
}

constexpr std::uint64_t goalLookBits = std::uint64_t{0xFF} << 8 * offsetof(Tile, goalClosed);

// The tiles that differ from the level as loaded, each as the distance from
// the one before, ending with 0. Without the goals' looks a goal counts as
// it was loaded.
void writeChangedTiles(StateWriter& out, const World& world, const std::array<Tile, tileCount>& startTiles,
                       bool withGoalLooks)
{
    const std::uint64_t compared = withGoalLooks ? ~std::uint64_t{0} : ~goalLookBits;
    int previous = -1;
    for (int column = 0; column < tileCount; column += gridRows) {
        // Most columns are as loaded; a column is one run of plain bytes.
        if (std::memcmp(&world.tiles[column], &startTiles[column], gridRows * sizeof(Tile)) == 0)
            continue;
        for (int index = column; index < column + gridRows; ++index) {
            if (((bitsOfTile(world.tiles[index]) ^ bitsOfTile(startTiles[index])) & compared) == 0)
                continue;
            Tile written = world.tiles[index];
            if (!withGoalLooks)
                written.goalClosed = startTiles[index].goalClosed;
            out.number(static_cast<std::uint32_t>(index - previous));
            writeTile(out, written);
            previous = index;
        }
    }
    out.number(0);
}

// Without everything, the facings and where a lone enemy came from are left
// out.
void writeEnemies(StateWriter& out, const EnemyList& enemies, bool everything)
{
    out.number(static_cast<std::uint32_t>(enemies.size()));
    const std::bitset<tileCount> shared = everything ? std::bitset<tileCount>() : cellsOfSeveralEnemies(enemies);
    for (const Enemy& enemy : enemies)
        writeEnemy(out, enemy, everything, everything || shared[tileIndex(enemy.col, enemy.row)]);
}

} // namespace

PlayStateCodec::PlayStateCodec(const World& levelStart) : startTiles(levelStart.tiles)
{
    const Machinery machinery = findMachinery(levelStart);
    startSpawners.assign(machinery.spawners.begin(), machinery.spawners.begin() + machinery.spawnerCount);
}

std::string PlayStateCodec::encode(const World& world) const
{
    std::string state;
    encode(world, Detail::Everything, state);
    return state;
}

std::string PlayStateCodec::encodeForRules(const World& world) const
{
    std::string state;
    encodeForRules(world, state);
    return state;
}

void PlayStateCodec::encodeForRules(const World& world, std::string& into) const
{
    encode(world, Detail::RulesOnly, into);
}

void PlayStateCodec::encode(const World& world, Detail detail, std::string& into) const
{
    const bool everything = detail == Detail::Everything;
    into.clear();
    into.reserve(16 + 3 * world.enemies.size());
    StateWriter out(into);
    writePlayer(out, world, everything);
    out.number(everything || spawnerLeft(world) ? static_cast<std::uint32_t>(world.spawnCounter) : 0u);
    // With seed 0 no draw moves anything, so the generator's state tells
    // positions apart that the rules cannot.
    out.word(everything || world.moveSeed != 0 ? world.random.state : 0u);
    writeChangedTiles(out, world, startTiles, everything);
    writeEnemies(out, world.enemies, everything);
}

bool PlayStateCodec::spawnerLeft(const World& world) const
{
    for (const int index : startSpawners)
        if (world.tiles[index].objectType() == SpawnerKind)
            return true;
    return false;
}

void PlayStateCodec::restore(World& world, const std::string& state) const
{
    world.tiles = startTiles;
    restoreOnto(world, state);
}

void PlayStateCodec::restore(World& world, const std::string& current, const std::string& state) const
{
    StateReader in(current);
    skipHead(in);
    readChangedTiles(in, [&](int index, const Tile&) { world.tiles[index] = startTiles[index]; });
    restoreOnto(world, state);
}

void PlayStateCodec::restoreOnto(World& world, const std::string& state) const
{
    StateReader in(state);
    readPlayer(in, world);
    world.spawnCounter = static_cast<int>(in.number());
    world.random.state = in.word();
    readChangedTiles(in, [&](int index, const Tile& tile) { world.tiles[index] = tile; });
    world.enemies.clear();
    for (std::uint32_t count = in.number(); count > 0; --count)
        world.enemies.push_back(readEnemy(in));
}

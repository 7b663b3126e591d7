#include "play/PlayState.h"

#include "game/Game.h"
#include "base/Random.h"
#include "play/PlayerMarker.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using TileLook = PlayStateCodec::TileLook;
using ObjectLook = PlayStateCodec::ObjectLook;

// Numbers go out seven bits to a byte, so small ones (most of them) take one.
class StateWriter {
public:
    void number(std::uint32_t value)
    {
        while (value >= 0x80) {
            bytes.push_back(static_cast<char>((value & 0x7F) | 0x80));
            value >>= 7;
        }
        bytes.push_back(static_cast<char>(value));
    }
    void signedNumber(int value) { number(static_cast<std::uint32_t>(value)); }
    void word(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    std::string bytes;
};

// Reads what StateWriter wrote; past the end every number is 0.
class StateReader {
public:
    explicit StateReader(const std::string& bytes) : bytes(bytes) {}

    std::uint32_t number()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35 && at < bytes.size(); shift += 7) {
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        return value;
    }
    int signedNumber() { return static_cast<int>(number()); }
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32 && at < bytes.size(); shift += 8)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at++])) << shift;
        return value;
    }

private:
    const std::string& bytes;
    std::size_t at = 0;
};

// Pictures go out as their sprite's number, 0 for none.
std::uint32_t pictureNumber(const Game& game, const sf::Texture* texture)
{
    if (!texture || !game.pictures)
        return 0;
    const sf::Texture* first = game.pictures->sprites.data();
    if (texture < first || texture >= first + spriteCount)
        return 0;
    return static_cast<std::uint32_t>(texture - first) + 1;
}

const sf::Texture* pictureOf(const Game& game, std::uint32_t number)
{
    if (number == 0 || number > static_cast<std::uint32_t>(spriteCount))
        return nullptr;
    return game.texture(static_cast<Sprite>(number - 1));
}

TileLook lookOf(const Tile& tile)
{
    return {tile.type, tile.group, tile.raised, tile.overlay.getPosition() != tile.position,
            tile.overlay.getTexture()};
}

ObjectLook lookOf(const GameObject* object)
{
    if (!object)
        return {};
    ObjectLook look{object->type, object->group, object->shape.getTexture(), 0, nullptr};
    if (isLoadedBox(object->type)) {
        const GameObject& held = *static_cast<const Box&>(*object).held;
        look.heldGroup = held.group;
        look.heldTexture = held.shape.getTexture();
    }
    return look;
}

// The base follows from terrain and height as setTerrain gives it; the
// overlay's picture and place are taken as they were, since lifts and gates
// set them apart from setTerrain.
void applyTileLook(Tile& tile, const TileLook& look)
{
    setTerrain(tile, look.type, look.raised, look.overlay);
    tile.group = look.group;
    tile.overlay.setPosition(standingPoint(tile.position, look.overlayLifted));
}

std::unique_ptr<GameObject> buildObject(const ObjectLook& look, sf::Vector2f point)
{
    if (!isLoadedBox(look.kind))
        return makePlainObject(look.kind, look.group, look.texture, point);
    std::unique_ptr<GameObject> box = makePlainObject(BoxKind, look.group, look.texture, point);
    std::unique_ptr<GameObject> load = makePlainObject(carriedKind(look.kind), look.heldGroup, look.heldTexture, point);
    box->hold(load);
    return box;
}

// Objects rest where their cell's overlay stands, as the glides end.
void applyObjectLook(Tile& tile, const ObjectLook& look)
{
    if (lookOf(tile.object.get()) != look)
        tile.object = buildObject(look, tile.overlay.getPosition());
    if (tile.object)
        tile.object->snapTo(tile.overlay.getPosition());
}

void writeTileLook(StateWriter& out, const Game& game, const TileLook& look)
{
    out.signedNumber(look.type);
    out.signedNumber(look.group);
    out.number(static_cast<std::uint32_t>(look.raised) | static_cast<std::uint32_t>(look.overlayLifted) << 1);
    out.number(pictureNumber(game, look.overlay));
}

TileLook readTileLook(StateReader& in, const Game& game)
{
    TileLook look;
    look.type = in.signedNumber();
    look.group = in.signedNumber();
    const std::uint32_t flags = in.number();
    look.raised = (flags & 1) != 0;
    look.overlayLifted = (flags & 2) != 0;
    look.overlay = pictureOf(game, in.number());
    return look;
}

void writeObjectLook(StateWriter& out, const Game& game, const ObjectLook& look)
{
    out.signedNumber(look.kind);
    if (look.kind == NoObject)
        return;
    out.signedNumber(look.group);
    out.number(pictureNumber(game, look.texture));
    if (!isLoadedBox(look.kind))
        return;
    out.signedNumber(look.heldGroup);
    out.number(pictureNumber(game, look.heldTexture));
}

ObjectLook readObjectLook(StateReader& in, const Game& game)
{
    ObjectLook look;
    look.kind = in.signedNumber();
    if (look.kind == NoObject)
        return look;
    look.group = in.signedNumber();
    look.texture = pictureOf(game, in.number());
    if (!isLoadedBox(look.kind))
        return look;
    look.heldGroup = in.signedNumber();
    look.heldTexture = pictureOf(game, in.number());
    return look;
}

// The cells that differ from the level start, each as its index plus one,
// ending with 0.
template <typename Look, typename LookOfCell, typename Write>
void writeChanges(StateWriter& out, const std::vector<Look>& start, LookOfCell lookOfCell, Write write)
{
    for (int index = 0; index < tileCount; ++index) {
        const Look look = lookOfCell(index);
        if (look == start[index])
            continue;
        out.number(static_cast<std::uint32_t>(index) + 1);
        write(look);
    }
    out.number(0);
}

// Every cell gets the look of the level start unless the state lists it.
template <typename Look, typename Read, typename Apply>
void applyChanges(StateReader& in, const std::vector<Look>& start, Read read, Apply apply)
{
    std::uint32_t nextChanged = in.number();
    for (int index = 0; index < tileCount; ++index) {
        if (nextChanged == static_cast<std::uint32_t>(index) + 1) {
            apply(index, read());
            nextChanged = in.number();
        } else {
            apply(index, start[index]);
        }
    }
}

constexpr int itemBits = itemCount;

std::uint32_t playerFlags(const Game& game)
{
    std::uint32_t flags = 0;
    for (int item = 0; item < itemCount; ++item)
        flags |= static_cast<std::uint32_t>(game.items[item]) << item;
    return flags | static_cast<std::uint32_t>(isMirrored(game.playerMarker)) << itemBits;
}

void writePlayer(StateWriter& out, const Game& game)
{
    out.number(static_cast<std::uint32_t>(tileIndex(game.playerCol, game.playerRow)));
    out.number(playerFlags(game));
}

Cell cellOfIndex(std::uint32_t index)
{
    const int bounded = static_cast<int>(index % tileCount);
    return {bounded / gridRows, bounded % gridRows};
}

struct PlayerState {
    Cell cell;
    std::uint32_t flags = 0;
};

PlayerState readPlayer(StateReader& in)
{
    PlayerState player;
    player.cell = cellOfIndex(in.number());
    player.flags = in.number();
    return player;
}

// After the tiles, since the figure stands on its tile's height.
void applyPlayer(Game& game, const PlayerState& player)
{
    game.playerCol = player.cell.col;
    game.playerRow = player.cell.row;
    for (int item = 0; item < itemCount; ++item)
        game.items[item] = (player.flags >> item & 1) != 0;
    setMirrored(game.playerMarker, (player.flags >> itemBits & 1) != 0);
    placeFigureAtOnce(game);
}

constexpr std::uint32_t enemyRaised = 1;
constexpr std::uint32_t enemyPrevRaised = 2;
constexpr std::uint32_t enemyInWater = 4;
constexpr std::uint32_t enemyMirrored = 8;
constexpr std::uint32_t enemyFlagValues = 16;

// Levels crowded with enemies keep every one of them in every state, so an
// enemy goes out as one number of three bytes: its cell; where it came from
// as the step between the two cells' indexes, which for a neighbour or the
// same cell is one of these, else the cell follows in full; its flags; and
// whether its picture is another than the one for land or water, which then
// follows.
constexpr std::array<int, 9> stepsFromPrevious = {
    0, -1, 1, -gridRows, gridRows, -gridRows - 1, -gridRows + 1, gridRows - 1, gridRows + 1};
constexpr auto cameFromElsewhere = static_cast<std::uint32_t>(stepsFromPrevious.size());
constexpr std::uint32_t stepValues = cameFromElsewhere + 1;

const sf::Texture* usualEnemyPicture(const Game& game, bool water)
{
    return game.texture(water ? Sprite::EnemyWater : Sprite::EnemyLand);
}

std::uint32_t stepCode(int index, int previousIndex)
{
    const auto step = std::find(stepsFromPrevious.begin(), stepsFromPrevious.end(), previousIndex - index);
    return static_cast<std::uint32_t>(step - stepsFromPrevious.begin());
}

void writeEnemy(StateWriter& out, const Game& game, const Enemy& enemy)
{
    const int index = tileIndex(enemy.col, enemy.row);
    const int previousIndex = tileIndex(enemy.prevCol, enemy.prevRow);
    const std::uint32_t step = stepCode(index, previousIndex);
    const std::uint32_t flags = (enemy.raised ? enemyRaised : 0) | (enemy.prevRaised ? enemyPrevRaised : 0) |
                                (enemy.water ? enemyInWater : 0) | (isMirrored(enemy.shape) ? enemyMirrored : 0);
    const sf::Texture* picture = enemy.shape.getTexture();
    const bool unusualPicture = picture != usualEnemyPicture(game, enemy.water);
    out.number(((static_cast<std::uint32_t>(unusualPicture) * enemyFlagValues + flags) * stepValues + step) *
                   static_cast<std::uint32_t>(tileCount) +
               static_cast<std::uint32_t>(index));
    if (step == cameFromElsewhere)
        out.number(static_cast<std::uint32_t>(previousIndex));
    if (unusualPicture)
        out.number(pictureNumber(game, picture));
}

// A standing enemy, as if its last glide had ended.
Enemy readEnemy(StateReader& in, const Game& game)
{
    std::uint32_t packed = in.number();
    const std::uint32_t index = packed % tileCount;
    packed /= tileCount;
    const std::uint32_t step = packed % stepValues;
    packed /= stepValues;
    const std::uint32_t flags = packed % enemyFlagValues;
    const bool unusualPicture = packed / enemyFlagValues != 0;
    const Cell cell = cellOfIndex(index);
    const Cell previous = cellOfIndex(step < cameFromElsewhere
                                          ? static_cast<std::uint32_t>(static_cast<int>(index) + stepsFromPrevious[step])
                                          : in.number());
    const bool water = (flags & enemyInWater) != 0;
    const sf::Texture* texture = unusualPicture ? pictureOf(game, in.number()) : usualEnemyPicture(game, water);
    Enemy enemy = makeEnemy(texture, cell.col, cell.row, (flags & enemyRaised) != 0, (flags & enemyMirrored) != 0, water);
    enemy.prevCol = previous.col;
    enemy.prevRow = previous.row;
    enemy.prevRaised = (flags & enemyPrevRaised) != 0;
    return enemy;
}

void readEnemies(StateReader& in, Game& game)
{
    game.enemies.resize(in.number());
    for (Enemy& enemy : game.enemies)
        enemy = readEnemy(in, game);
}

} // namespace

bool PlayStateCodec::TileLook::operator==(const TileLook& other) const
{
    return type == other.type && group == other.group && raised == other.raised &&
           overlayLifted == other.overlayLifted && overlay == other.overlay;
}

bool PlayStateCodec::ObjectLook::operator==(const ObjectLook& other) const
{
    return kind == other.kind && group == other.group && texture == other.texture && heldGroup == other.heldGroup &&
           heldTexture == other.heldTexture;
}

PlayStateCodec::PlayStateCodec(const Game& levelStart)
{
    startTiles.reserve(tileCount);
    startObjects.reserve(tileCount);
    for (const Tile& tile : levelStart.tiles) {
        startTiles.push_back(lookOf(tile));
        startObjects.push_back(lookOf(tile.object.get()));
    }
}

std::string PlayStateCodec::encode(const Game& game) const
{
    StateWriter out;
    writePlayer(out, game);
    out.signedNumber(game.spawnCounter);
    out.word(random15::state());
    writeChanges(
        out, startTiles, [&](int index) { return lookOf(game.tiles[index]); },
        [&](const TileLook& look) { writeTileLook(out, game, look); });
    writeChanges(
        out, startObjects, [&](int index) { return lookOf(game.tiles[index].object.get()); },
        [&](const ObjectLook& look) { writeObjectLook(out, game, look); });
    out.number(static_cast<std::uint32_t>(game.enemies.size()));
    for (const Enemy& enemy : game.enemies)
        writeEnemy(out, game, enemy);
    return std::move(out.bytes);
}

void PlayStateCodec::restore(Game& game, const std::string& state) const
{
    StateReader in(state);
    const PlayerState player = readPlayer(in);
    game.spawnCounter = in.signedNumber();
    random15::setState(in.word());
    applyChanges(
        in, startTiles, [&] { return readTileLook(in, game); },
        [&](int index, const TileLook& look) {
            if (lookOf(game.tiles[index]) != look)
                applyTileLook(game.tiles[index], look);
        });
    applyChanges(
        in, startObjects, [&] { return readObjectLook(in, game); },
        [&](int index, const ObjectLook& look) { applyObjectLook(game.tiles[index], look); });
    readEnemies(in, game);
    applyPlayer(game, player);
}

#include "FieldPicture.h"

#include "draw/HeightCue.h"
#include "game/Game.h"
#include "base/LayoutScale.h"
#include "game/TextureTable.h"
#include "levels/LevelLoader.h"
#include "play/FieldMechanics.h"

#include <algorithm>
#include <cmath>

namespace {

// The sprite of an entry of textureByCode: an own one, or a grouped one in
// the look of a group (a group outside 0..2 shows group 0, as in the game).
Sprite entrySprite(int entry, int group)
{
    for (const CodeSprite& own : ownCodeSprites)
        if (own.entry == entry)
            return own.sprite;
    const int shownGroup = group >= 0 && group <= 2 ? group : 0;
    for (const GroupedEntry& grouped : groupedEntries)
        if (grouped.entry == entry)
            return groupSprite(grouped.groupZero, shownGroup);
    return Sprite::Hover;  // not reached, as the check below makes sure
}

constexpr bool hasEntrySprite(int entry)
{
    for (const CodeSprite& own : ownCodeSprites)
        if (own.entry == entry)
            return true;
    for (const GroupedEntry& grouped : groupedEntries)
        if (grouped.entry == entry)
            return true;
    return false;
}

// The overlays of codes 3 to 24 and the sprites of the player and of the
// objects but spawners come from the tables.
constexpr bool everyDrawnEntryHasASprite()
{
    for (int code = Tree; code <= Sanctuary; ++code)
        if (!hasEntrySprite(code))
            return false;
    for (int entry : {PlayerEntry, BoxEntry, SphereEntry, MonumentEntry, BoatEntry})
        if (!hasEntrySprite(entry))
            return false;
    return true;
}
static_assert(everyDrawnEntryHasASprite(), "an entry drawn on the field has no sprite in the texture tables");

// The base that placement and setTerrain give a cell: flat codes (and cells
// never given a terrain) on the flat base of the border or the inner field,
// raised cells but lifts on the raised base, the rest on the normal one.
Sprite baseSprite(const Tile& tile, int col, int row)
{
    if (tile.type == None || isFlatCode(tile.type))
        return isBorder(col, row) ? Sprite::BorderBase : Sprite::WaterBase;
    if (tile.raised && tile.type != Lift)
        return Sprite::RaisedBase;
    return Sprite::NormalBase;
}

// The overlay as the loader and the field mechanics set it: an open gate has
// one look for all groups, a lift shows whether it carries, and a load may
// show the goals closed.
Sprite overlaySprite(const Tile& tile, bool goalsClosed)
{
    switch (tile.type) {
    case GateOpen: return Sprite::GateOpen;
    case Lift: return tile.object ? Sprite::LiftLoaded : Sprite::LiftEmpty;
    case Goal: return goalsClosed ? Sprite::GoalClosed : Sprite::Goal;
    default: return entrySprite(tile.type, tile.group);
    }
}

// A spawner read from the file onto water ("N") has the water look.
Sprite objectSprite(const GameObject& object, const Tile& tile)
{
    switch (object.type) {
    case SphereKind: return entrySprite(SphereEntry, object.group);
    case MonumentKind: return entrySprite(MonumentEntry, object.group);
    case BoatKind: return entrySprite(BoatEntry, 0);
    case SpawnerKind: return tile.type == Water ? Sprite::SpawnerWater : Sprite::SpawnerLand;
    default: return entrySprite(BoxEntry, 0);
    }
}

// x * y / 255 in 8 bits, rounded the way the software GL driver rounds its
// blending, so that the picture equals a drawn frame to the bit.
int multiply(int x, int y)
{
    const int product = x * y;
    return (product + (product >> 8) + 128) >> 8;
}

// Source over destination with straight (not premultiplied) alpha.
sf::Color over(sf::Color source, sf::Color below)
{
    if (source.a == 255 || below.a == 0)
        return source;
    const int uncovered = 255 - source.a;
    if (below.a == 255) {
        const auto mix = [&](sf::Uint8 top, sf::Uint8 bottom) {
            return static_cast<sf::Uint8>(multiply(top, source.a) + multiply(bottom, uncovered));
        };
        return {mix(source.r, below.r), mix(source.g, below.g), mix(source.b, below.b), 255};
    }
    // Over a partly clear pixel each colour counts by its cover. Partial
    // covers alone never make a pixel opaque: in a frame the background
    // would show through them, and a picture has none.
    const int alpha = std::min(254, source.a + multiply(below.a, uncovered));
    const auto mix = [&](sf::Uint8 top, sf::Uint8 bottom) {
        const int weighted = top * source.a * 255 + bottom * below.a * uncovered;
        return static_cast<sf::Uint8>((weighted + alpha * 255 / 2) / (alpha * 255));
    };
    return {mix(source.r, below.r), mix(source.g, below.g), mix(source.b, below.b), static_cast<sf::Uint8>(alpha)};
}

const sf::IntRect wholeCell(0, 0, atlasCellSize, atlasCellSize);

// Draws a part of an atlas cell (all of it unless told) over the whole of a
// shape, through the shape's own transform (so mirroring and offsets apply),
// sampling the texel under each pixel's centre as an unsmoothed texture does.
void paintSprite(sf::Image& canvas, const sf::Image& atlas, const sf::RectangleShape& shape, Sprite sprite,
                 sf::IntRect part = wholeCell)
{
    const AtlasCell& cell = atlasCell(sprite);
    const sf::Vector2f size = shape.getSize();
    const sf::Transform toShape = shape.getInverseTransform();
    const sf::FloatRect bounds = shape.getGlobalBounds();
    const int width = static_cast<int>(canvas.getSize().x);
    const int height = static_cast<int>(canvas.getSize().y);
    const int left = std::max(0, static_cast<int>(std::floor(bounds.left)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.top)));
    const int right = std::min(width, static_cast<int>(std::ceil(bounds.left + bounds.width)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(bounds.top + bounds.height)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const sf::Vector2f local = toShape.transformPoint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (local.x < 0 || local.y < 0 || local.x >= size.x || local.y >= size.y)
                continue;
            const auto u = static_cast<unsigned>(local.x / size.x * static_cast<float>(part.width));
            const auto v = static_cast<unsigned>(local.y / size.y * static_cast<float>(part.height));
            const sf::Color texel = atlas.getPixel(static_cast<unsigned>(cell.left + part.left) + u,
                                                   static_cast<unsigned>(cell.top + part.top) + v);
            const auto px = static_cast<unsigned>(x);
            const auto py = static_cast<unsigned>(y);
            canvas.setPixel(px, py, over(texel, canvas.getPixel(px, py)));
        }
    }
}

// A Box before its load, as the Box draws them.
void paintObject(sf::Image& canvas, const sf::Image& atlas, const GameObject& object, const Tile& tile)
{
    paintSprite(canvas, atlas, object.shape, objectSprite(object, tile));
    if (const auto* box = dynamic_cast<const Box*>(&object); box && box->held)
        paintObject(canvas, atlas, *box->held, tile);
}

void paintCliffPieces(sf::Image& canvas, const sf::Image& atlas, const Game& game, int col, int row)
{
    for (int index = 0; index < cliffPieceCount; ++index) {
        const auto piece = static_cast<CliffPiece>(index);
        if (!showsCliffPiece(game, col, row, piece))
            continue;
        const CliffPieceArea& area = cliffPieceArea(piece);
        paintSprite(canvas, atlas, cliffPieceShape(game, game.tileAt(col, row).position, piece), Sprite::Cliff,
                    {area.left, area.top, area.width, area.height});
    }
}

// One cell in the order the frame draws it: base, the heights around it,
// overlay, object, enemies.
void paintCell(sf::Image& canvas, const sf::Image& atlas, const Game& game, int col, int row, bool goalsClosed)
{
    const Tile& tile = game.tileAt(col, row);
    paintSprite(canvas, atlas, tile.base, baseSprite(tile, col, row));
    paintCliffPieces(canvas, atlas, game, col, row);
    if (showsOverlay(tile))
        paintSprite(canvas, atlas, tile.overlay, overlaySprite(tile, goalsClosed));
    if (tile.object)
        paintObject(canvas, atlas, *tile.object, tile);
    for (const Enemy& enemy : game.enemies)
        if (enemy.col == col && enemy.row == row)
            paintSprite(canvas, atlas, enemy.shape, enemy.water ? Sprite::EnemyWater : Sprite::EnemyLand);
}

} // namespace

sf::Image paintField(const Game& game, const sf::Image& atlas)
{
    sf::Image canvas;
    canvas.create(static_cast<unsigned>(layout().W), static_cast<unsigned>(layout().H), sf::Color::Transparent);
    const bool goalsClosed = goalsLoadClosed(game);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            paintCell(canvas, atlas, game, col, row, goalsClosed);
    paintSprite(canvas, atlas, game.playerMarker, entrySprite(PlayerEntry, 0));
    return canvas;
}

sf::Image paintLevel(const std::string& bytes, const std::string& name, const sf::Image& atlas)
{
    Headless designSize;
    designSize.pictures = Headless::Pictures::None;
    Game game(designSize);
    loadLevelBytes(game, bytes, name, true);
    for (int pass = 0; pass < settlingPasses; ++pass)
        updateFieldMechanics(game);
    return paintField(game, atlas);
}

sf::Image shrinkPicture(const sf::Image& picture, float scale)
{
    const sf::Vector2u from = picture.getSize();
    const auto to = [scale](unsigned length) {
        return std::max(1u, static_cast<unsigned>(std::lround(static_cast<float>(length) * scale)));
    };
    sf::Image shrunk;
    shrunk.create(to(from.x), to(from.y), sf::Color::Transparent);
    // Colours are weighted by their cover, so clear pixels add no black fringe.
    for (unsigned y = 0; y < shrunk.getSize().y; ++y) {
        for (unsigned x = 0; x < shrunk.getSize().x; ++x) {
            const unsigned left = x * from.x / shrunk.getSize().x;
            const unsigned right = std::max(left + 1, (x + 1) * from.x / shrunk.getSize().x);
            const unsigned top = y * from.y / shrunk.getSize().y;
            const unsigned bottom = std::max(top + 1, (y + 1) * from.y / shrunk.getSize().y);
            unsigned long r = 0, g = 0, b = 0, a = 0, count = 0;
            for (unsigned sy = top; sy < bottom; ++sy) {
                for (unsigned sx = left; sx < right; ++sx) {
                    const sf::Color c = picture.getPixel(sx, sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++count;
                }
            }
            if (a > 0)
                shrunk.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(r / a), static_cast<sf::Uint8>(g / a),
                                                static_cast<sf::Uint8>(b / a), static_cast<sf::Uint8>(a / count)));
        }
    }
    return shrunk;
}

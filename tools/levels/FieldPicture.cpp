#include "FieldPicture.h"

#include "levels/LevelLoader.h"
#include "levels/Placement.h"
#include "play/RuleOutput.h"
#include "view/FieldView.h"

#include <algorithm>
#include <cmath>

namespace {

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

// Draws an atlas cell (or the part of one the sprite names) over the whole of
// the sprite's square, through its own transform (so mirroring and offsets
// apply), sampling the texel under each pixel's centre as an unsmoothed
// texture does.
void paintSprite(sf::Image& canvas, const sf::Image& atlas, const LayoutScale& layout, const PlacedSprite& sprite)
{
    const AtlasCell& cell = atlasCell(sprite.sprite);
    const sf::IntRect& part = sprite.part;
    const sf::Vector2f size = placedSize(sprite, layout);
    const sf::Transform toWindow = placedTransform(sprite, layout);
    const sf::Transform toSprite = toWindow.getInverse();
    const sf::FloatRect bounds = toWindow.transformRect({0.0f, 0.0f, size.x, size.y});
    const int width = static_cast<int>(canvas.getSize().x);
    const int height = static_cast<int>(canvas.getSize().y);
    const int left = std::max(0, static_cast<int>(std::floor(bounds.left)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.top)));
    const int right = std::min(width, static_cast<int>(std::ceil(bounds.left + bounds.width)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(bounds.top + bounds.height)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const sf::Vector2f local = toSprite.transformPoint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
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

} // namespace

sf::Image paintField(const World& world, const FieldView& view, const LayoutScale& layout, const sf::Image& atlas)
{
    sf::Image canvas;
    canvas.create(static_cast<unsigned>(layout.W), static_cast<unsigned>(layout.H), sf::Color::Transparent);
    forEachFieldSprite(view, world, layout, [&](const PlacedSprite& sprite) { paintSprite(canvas, atlas, layout, sprite); });
    paintSprite(canvas, atlas, layout, figureSprite(view, world, layout));
    return canvas;
}

sf::Image paintLevel(const std::string& bytes, const sf::Image& atlas)
{
    const LayoutScale designSize = computeLayout(1920.0f, 1080.0f);
    World world;
    putPlayerOnStartCell(world);
    int group = 0;
    loadLevelBytes(world, bytes, true, group);
    FieldView view;
    forgetField(view);
    RuleOutput quiet;
    for (int pass = 0; pass < settlingPasses; ++pass)
        runFieldPass(view, world, quiet, designSize);
    return paintField(world, view, designSize, atlas);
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

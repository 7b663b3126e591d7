/*
 * Draws placed sprites in two ways that agree on size through placedSize: FieldBatch turns each
 * sprite into vertices and sends them together on flush, while LoneSprites sets up one reused
 * shape and draws at once. The batch reads from the whole atlas, the lone shape from a texture per
 * sprite. Added sprites reach the target only through flush. Pictures and layout are not copied,
 * so they must outlive the object that uses them.
 */
#include "draw/FieldBatch.h"

#include "view/GameTextures.h"
#include "world/Grid.h"

#include <SFML/Graphics/RectangleShape.hpp>

namespace {

// Enough for a busy field: every cell's base and overlay and a few more.
constexpr std::size_t expectedSprites = 3 * tileCount;
// sf::Triangles shares no corners between triangles, so the two corners on the diagonal are stored
// twice.
constexpr std::size_t verticesPerSprite = 6;

} // namespace

FieldBatch::FieldBatch(sf::RenderTarget& target, const GameTextures* pictures, const LayoutScale& layout)
    : target(target), pictures(pictures), layout(layout)
{
    vertices.reserve(expectedSprites * verticesPerSprite);
}

void FieldBatch::add(const PlacedSprite& sprite)
{
    const AtlasCell& cell = atlasCell(sprite.sprite);
    // The part is measured from the cell's own corner: a cell at 128 with a part starting at 16
    // and 32 wide reads atlas columns 144 to 176.
    const float left = pictures ? static_cast<float>(cell.left + sprite.part.left) : 0.0f;
    const float top = pictures ? static_cast<float>(cell.top + sprite.part.top) : 0.0f;
    const float right = pictures ? left + static_cast<float>(sprite.part.width) : 0.0f;
    const float bottom = pictures ? top + static_cast<float>(sprite.part.height) : 0.0f;

    // The corners through the sprite's own transform, so mirrored figures
    // (scale -1 about the right edge) land exactly where a shape would.
    const sf::Transform transform = placedTransform(sprite, layout);
    const sf::Vector2f size = placedSize(sprite, layout);
    const sf::Color colour = sf::Color::White;
    const sf::Vertex topLeft(transform.transformPoint(0.0f, 0.0f), colour, {left, top});
    const sf::Vertex topRight(transform.transformPoint(size.x, 0.0f), colour, {right, top});
    const sf::Vertex bottomRight(transform.transformPoint(size.x, size.y), colour, {right, bottom});
    const sf::Vertex bottomLeft(transform.transformPoint(0.0f, size.y), colour, {left, bottom});
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void FieldBatch::flush()
{
    if (vertices.empty())
        return;
    sf::RenderStates states;
    states.texture = pictures ? &pictures->atlas : nullptr;
    target.draw(vertices.data(), vertices.size(), sf::Triangles, states);
    // Keeps the allocated memory, so sprites added later need no new allocation until they exceed
    // it.
    vertices.clear();
}

LoneSprites::LoneSprites(const GameTextures* pictures, const LayoutScale& layout)
    : pictures(pictures), layout(layout), shape({layout.tileWidth, layout.tileHeight})
{
}

void LoneSprites::draw(sf::RenderTarget& target, const PlacedSprite& sprite)
{
    if (pictures)
        shape.setTexture(&pictures->sprites[static_cast<int>(sprite.sprite)]);
    // Most sprites are a whole cell: the shape changes only for a part.
    if (shape.getTextureRect() != sprite.part)
        shape.setTextureRect(sprite.part);
    const sf::Vector2f size = placedSize(sprite, layout);
    if (shape.getSize() != size)
        shape.setSize(size);
    shape.setPosition(sprite.position);
    shape.setScale(sprite.mirrored ? -1.0f : 1.0f, 1.0f);
    // With scale -1, the origin at the right edge keeps a mirrored sprite in its place: for a
    // width of 60, local x 0 lands at position.x + 60 and local x 60 at position.x.
    shape.setOrigin(sprite.mirrored ? size.x : 0.0f, 0.0f);
    target.draw(shape);
}

void drawSpriteAlone(sf::RenderTarget& target, const GameTextures* pictures, const LayoutScale& layout,
                     const PlacedSprite& sprite)
{
    LoneSprites(pictures, layout).draw(target, sprite);
}

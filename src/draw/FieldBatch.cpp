#include "draw/FieldBatch.h"

#include "game/GameTextures.h"
#include "world/GameObject.h"
#include "world/Grid.h"

namespace {

// Enough for a busy field: every cell's base and overlay and a few more.
constexpr std::size_t expectedSprites = 3 * tileCount;
constexpr std::size_t verticesPerSprite = 6;

} // namespace

FieldBatch::FieldBatch(sf::RenderTarget& target, const GameTextures* pictures) : target(target), pictures(pictures)
{
    vertices.reserve(expectedSprites * verticesPerSprite);
}

void FieldBatch::useTexture(const sf::Texture* texture)
{
    if (runs.empty() || runs.back().texture != texture)
        runs.push_back({texture, vertices.size()});
}

void FieldBatch::add(const sf::RectangleShape& shape)
{
    const sf::Texture* texture = shape.getTexture();
    sf::FloatRect area(shape.getTextureRect());
    if (const AtlasCell* cell = pictures ? pictures->cellOf(texture) : nullptr) {
        texture = &pictures->atlas;
        area.left += static_cast<float>(cell->left);
        area.top += static_cast<float>(cell->top);
    }
    useTexture(texture);

    // The shape's own corners through its own transform, so mirrored figures
    // (scale -1 about the right edge) land exactly where the shape would.
    const sf::Transform& transform = shape.getTransform();
    const sf::Vector2f size = shape.getSize();
    const sf::Color colour = shape.getFillColor();
    const float right = area.left + area.width;
    const float bottom = area.top + area.height;
    const sf::Vertex topLeft(transform.transformPoint(0.0f, 0.0f), colour, {area.left, area.top});
    const sf::Vertex topRight(transform.transformPoint(size.x, 0.0f), colour, {right, area.top});
    const sf::Vertex bottomRight(transform.transformPoint(size.x, size.y), colour, {right, bottom});
    const sf::Vertex bottomLeft(transform.transformPoint(0.0f, size.y), colour, {area.left, bottom});
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    runs.back().end = vertices.size();
}

void FieldBatch::add(const GameObject& object)
{
    add(object.shape);
    if (const auto* box = dynamic_cast<const Box*>(&object); box && box->held)
        add(*box->held);
}

void FieldBatch::flush()
{
    std::size_t begin = 0;
    for (const Run& run : runs) {
        sf::RenderStates states;
        states.texture = run.texture;
        target.draw(vertices.data() + begin, run.end - begin, sf::Triangles, states);
        begin = run.end;
    }
    vertices.clear();
    runs.clear();
}

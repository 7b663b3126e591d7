#pragma once

#include "base/LayoutScale.h"
#include "view/PlacedSprite.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <cstddef>
#include <vector>

struct GameTextures;

// Sprites gathered in drawing order and drawn from the one atlas texture as
// one vertex array, two triangles per sprite, with the corners a shape of the
// sprite's size at its place would send and the texture coordinates of its
// cell (or part of one) in the atlas. Without pictures every sprite goes out untextured.
class FieldBatch {
public:
    FieldBatch(sf::RenderTarget& target, const GameTextures* pictures, const LayoutScale& layout);

    void add(const PlacedSprite& sprite);

    // Draws everything gathered so far, in order, and starts empty again.
    void flush();
    // How many draw calls the next flush makes.
    std::size_t drawCalls() const { return vertices.empty() ? 0 : 1; }

private:
    sf::RenderTarget& target;
    const GameTextures* pictures;
    const LayoutScale& layout;
    std::vector<sf::Vertex> vertices;
};

// Sprites drawn one by one, each as a shape of the sprite's size with the
// sprite's own texture: the reference the batch must match pixel for pixel. One shape
// serves them all.
class LoneSprites {
public:
    LoneSprites(const GameTextures* pictures, const LayoutScale& layout);
    void draw(sf::RenderTarget& target, const PlacedSprite& sprite);

private:
    const GameTextures* pictures;
    const LayoutScale& layout;
    sf::RectangleShape shape;
};

// One sprite drawn alone.
void drawSpriteAlone(sf::RenderTarget& target, const GameTextures* pictures, const LayoutScale& layout,
                     const PlacedSprite& sprite);

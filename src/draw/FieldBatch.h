#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <cstddef>
#include <vector>

struct GameTextures;
class GameObject;

// Sprites gathered in drawing order and drawn from the one atlas texture as
// one vertex array, two triangles per sprite, with the corners and texture
// coordinates the shape itself would send, moved to its cell in the atlas.
// A shape whose texture was not cut from the atlas (without pictures it has
// none) keeps its own texture and its place in the order, at the cost of a
// draw call of its own. Shapes are drawn without outline; sprites have none.
class FieldBatch {
public:
    // Without pictures every shape keeps its own texture.
    FieldBatch(sf::RenderTarget& target, const GameTextures* pictures);

    void add(const sf::RectangleShape& shape);
    // The object's shape, then what a Box carries, on top of it.
    void add(const GameObject& object);

    // Draws everything gathered so far, in order, and starts empty again.
    void flush();
    // How many draw calls the next flush makes.
    std::size_t drawCalls() const { return runs.size(); }

private:
    // Vertices from the end of the previous run up to `end` share a texture.
    struct Run {
        const sf::Texture* texture;
        std::size_t end;
    };

    void useTexture(const sf::Texture* texture);

    sf::RenderTarget& target;
    const GameTextures* pictures;
    std::vector<sf::Vertex> vertices;
    std::vector<Run> runs;
};

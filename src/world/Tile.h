#pragma once

#include "world/Grid.h"
#include "world/TerrainType.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <memory>

class GameObject;

struct Tile {
    Tile();
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    bool raised = false;
    int type = None;
    int group = 0;
    sf::Vector2f position;
    std::unique_ptr<GameObject> object;
    const sf::Texture* flatBaseTexture = nullptr;
    const sf::Texture* raisedBaseTexture = nullptr;
    const sf::Texture* normalBaseTexture = nullptr;
    const sf::Texture* liftRaisedTexture = nullptr;
    const sf::Texture* liftEmptyTexture = nullptr;
    sf::RectangleShape base;
    sf::RectangleShape overlay;

    // Where the overlay and whatever stands on the cell are drawn.
    sf::Vector2f standingPoint() const;
    int objectType() const;
};

struct TileTextures {
    const sf::Texture* flatBase;
    const sf::Texture* normalBase;
    const sf::Texture* raisedBase;
    const sf::Texture* liftEmpty;
    const sf::Texture* liftRaised;
};

// Top-left pixel of a cell's sprites, truncated at each step of the formula so
// that neighbouring cells meet without seams.
sf::Vector2f pixelPosition(int col, int row);
sf::Vector2f standingPoint(sf::Vector2f position, bool raised);

void placeTile(Tile& tile, int col, int row, const TileTextures& textures);

// Puts the cell's shapes where the layout in force wants them and sizes them
// alike; its terrain, height and looks stay.
void fitTileToLayout(Tile& tile, int col, int row);

// Gives the tile a terrain and a height and retextures both shapes. Flat codes
// are never raised; code 0 changes only height and base.
void setTerrain(Tile& tile, int code, bool raised, const sf::Texture* overlayTexture);

// Whether the overlay is drawn over the base: codes 0 to 2 have none, and a
// Sanctuary hides under what stands on it.
bool showsOverlay(const Tile& tile);

// Moves the base and overlay to match the tile's current height and type
// without changing them; used whenever only the height changes.
void applyHeightLook(Tile& tile);

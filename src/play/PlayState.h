#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <string>
#include <vector>

struct Game;
struct Tile;

// Remembers the level as loaded; encodes the play state relative to it.
//
// A state holds everything play can change and nothing else: the player's
// cell, facing and held items; the tiles whose terrain, height, group or look
// differ from the level as loaded (so a gate's open or closed state and the
// goal's look are there); the objects that differ; every enemy in list order
// with its cell, previous cell, heights, kind and facing; the spawn counter;
// the random generator's state. Equal play states give equal strings, so a
// state can be compared and hashed as it is; the strings are a few bytes plus
// a few for each change and each enemy.
//
// Left out are what only follows from play: the screen and the result text
// (restoring keeps them as they are), glides (restoring snaps everything onto
// its place) and sounds (restoring plays none). Encode and restore work on the
// Game the codec was made from, whose pictures they compare by address.
class PlayStateCodec {
public:
    explicit PlayStateCodec(const Game& levelStart);

    std::string encode(const Game& game) const;
    // Takes a string this codec encoded; the field, the enemies, the figure,
    // the counter and the generator become exactly what they were then.
    void restore(Game& game, const std::string& state) const;

    // What the codec keeps of a tile and of the object on it.
    struct TileLook {
        int type = 0;
        int group = 0;
        bool raised = false;
        bool overlayLifted = false;  // the overlay stands on the raised point
        const sf::Texture* overlay = nullptr;
        bool operator==(const TileLook& other) const;
        bool operator!=(const TileLook& other) const { return !(*this == other); }
    };
    struct ObjectLook {
        int kind = 0;
        int group = 0;
        const sf::Texture* texture = nullptr;
        int heldGroup = 0;
        const sf::Texture* heldTexture = nullptr;
        bool operator==(const ObjectLook& other) const;
        bool operator!=(const ObjectLook& other) const { return !(*this == other); }
    };

private:
    std::vector<TileLook> startTiles;
    std::vector<ObjectLook> startObjects;
};

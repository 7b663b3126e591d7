#pragma once

#include <cstdint>

// Kind codes of the things that stand on tiles. 5..7 are boxes carrying a
// Box, a Sphere or a Monument.
enum ObjectKind : int {
    NoObject = 0,
    BoxKind = 1,
    SphereKind = 2,
    MonumentKind = 3,
    BoatKind = 4,
    BoxWithBox = 5,
    BoxWithSphere = 6,
    BoxWithMonument = 7,
    SpawnerKind = 8,
};

constexpr bool isLoadedBox(int kind) { return kind >= BoxWithBox && kind <= BoxWithMonument; }

// The object a loaded Box carries on top, by the kind of the pair.
constexpr int carriedKind(int loadedKind)
{
    switch (loadedKind) {
    case BoxWithBox: return BoxKind;
    case BoxWithSphere: return SphereKind;
    case BoxWithMonument: return MonumentKind;
    default: return NoObject;
    }
}

// What stands on a tile, as plain values: its kind and its colour group.
// Only Spheres and Monuments have a group of their own; a Box has none, so a
// loaded Box keeps the group of its load, and everything else has group 0.
struct GameObject {
    std::uint8_t type = NoObject;
    std::int8_t group = 0;

    explicit operator bool() const { return type != NoObject; }
    void reset() { *this = GameObject{}; }
    int getGroup() const { return group; }
    bool operator==(const GameObject& other) const { return type == other.type && group == other.group; }
    bool operator!=(const GameObject& other) const { return !(*this == other); }
};

// A new object of a plain kind (Box, Sphere, Monument, Boat, Spawner); only
// Spheres and Monuments keep the group. Other kinds give nothing.
GameObject makePlainObject(int kind, int group);

// A plain Box takes a Box, a Sphere or a Monument on top and returns true.
// Anything refused stays with the caller: nothing offered is ever lost.
bool hold(GameObject& box, const GameObject& load);

// A loaded Box whose load was pushed off is a plain Box again.
void dropHeld(GameObject& box);

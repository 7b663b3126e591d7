/*
 * Maps the values of tiles, objects, enemies and palette entries to atlas sprites, keeping no
 * state of its own. A cell is answered in layers: baseSprite for the ground, overlaySprite where
 * showsOverlay allows it, objectSprite for what stands there and loadSprite for a box's load.
 * Terrain looks, whether for the field, the palette or a held item, end in terrainSprite, which
 * indexes one table by code.
 */
#include "view/Looks.h"

namespace {

// The sprite of each terrain code, for a grouped code the one of group 0
// (groups 1 and 2 follow it in the atlas table); codes 0 to 2 and the open
// gate are drawn otherwise.
struct TerrainSprite {
    int code;
    Sprite sprite;
};

constexpr TerrainSprite terrainSprites[] = {
    {Tree, Sprite::Tree},
    {Rock, Sprite::Rock},
    {Mound, Sprite::Mound},
    {AxePickup, Sprite::AxePickup},
    {PickaxePickup, Sprite::PickaxePickup},
    {ShovelPickup, Sprite::ShovelPickup},
    {SwordPickup, Sprite::SwordPickup},
    {Plank, Sprite::Plank},
    {TrapClosed, Sprite::TrapClosed},
    {TrapOpen, Sprite::TrapOpen},
    {PressurePlate, Sprite::Plate0},
    {Goal, Sprite::Goal},
    {Portal, Sprite::Portal0},
    {Spring, Sprite::Spring},
    {Lift, Sprite::LiftLoaded},
    {GateClosed, Sprite::Gate0},
    {Receptacle, Sprite::Receptacle0},
    {Painter, Sprite::Painter0},
    {OneWay, Sprite::OneWay0},
    {Floe, Sprite::Floe},
    {CrackedFloe, Sprite::CrackedFloe},
    {Sanctuary, Sprite::Sanctuary},
};

// The count runs from Tree (3) through 22 entries to 25, which is Sanctuary + 1. A missing,
// doubled or swapped entry fails the build, because terrainSprite finds its entry by position and
// not by searching for the code.
constexpr bool terrainSpritesInCodeOrder()
{
    int code = Tree;
    for (const TerrainSprite& entry : terrainSprites)
        if (entry.code != code++)
            return false;
    return code == Sanctuary + 1;
}
static_assert(terrainSpritesInCodeOrder(), "one sprite for each terrain code from Tree to Sanctuary");

constexpr int shownGroup(int group) { return group >= 0 && group <= 2 ? group : 0; }

// Codes Tree to Sanctuary, in the look of the group.
Sprite terrainSprite(int code, int group)
{
    // Tree is entry 0, so Goal (14) is entry 11. A code below Tree or above Sanctuary would index
    // outside the table; callers must sort those out first.
    const Sprite own = terrainSprites[code - Tree].sprite;
    return terrainTable[code].grouped ? groupSprite(own, shownGroup(group)) : own;
}

Sprite plainObjectSprite(int kind, int group)
{
    switch (kind) {
    case SphereKind: return groupSprite(Sprite::Sphere0, shownGroup(group));
    case MonumentKind: return groupSprite(Sprite::Monument0, shownGroup(group));
    case BoatKind: return Sprite::Boat;
    default: return Sprite::Box;
    }
}

} // namespace

Sprite baseSprite(const Tile& tile, Cell cell)
{
    // This test comes before the raised one, so a flat code keeps the flat base even if its tile
    // is marked raised, while a raised tile without terrain goes on to the raised base.
    if ((tile.type == None && !tile.raised) || isFlatCode(tile.type))
        return isBorder(cell.col, cell.row) ? Sprite::BorderBase : Sprite::WaterBase;
    if (tile.raised && tile.type != Lift)
        return Sprite::RaisedBase;
    return Sprite::NormalBase;
}

bool showsOverlay(const Tile& tile) { return tile.type > Ground && !(tile.type == Sanctuary && tile.object); }

bool overlayRaised(const Tile& tile) { return tile.raised && (tile.type != Lift || tile.object); }

Sprite overlaySprite(const Tile& tile)
{
    // GateOpen (25) must be caught here, since the sprite table ends at Sanctuary (24). Call this
    // only where showsOverlay is true: codes 0 to 2 have no entry either.
    switch (tile.type) {
    case GateOpen: return Sprite::GateOpen;
    case Lift: return overlayRaised(tile) ? Sprite::LiftLoaded : Sprite::LiftEmpty;
    case Goal: return tile.goalClosed ? Sprite::GoalClosed : Sprite::Goal;
    default: return terrainSprite(tile.type, tile.group);
    }
}

Sprite objectSprite(const Tile& tile)
{
    const GameObject& object = tile.object;
    if (object.type == SpawnerKind)
        return tile.type == Water ? Sprite::SpawnerWater : Sprite::SpawnerLand;
    // For a loaded box this gives only the box underneath; the load on top comes from loadSprite.
    return isLoadedBox(object.type) ? Sprite::Box : plainObjectSprite(object.type, object.group);
}

Sprite loadSprite(const GameObject& box) { return plainObjectSprite(carriedKind(box.type), box.group); }

Sprite enemySprite(const Enemy& enemy) { return enemy.water ? Sprite::EnemyWater : Sprite::EnemyLand; }

bool enemyMirrored(const Enemy& enemy) { return enemy.facing == Facing::Right; }

bool figureMirrored(const World& world) { return world.playerFacing == Facing::Left; }

Sprite paletteSprite(int entry, int group)
{
    // Entries 3 to 24 are terrain codes and fall to the default. 25 means the box here, although
    // the same number is GateOpen as a terrain code.
    switch (entry) {
    case PlayerEntry: return Sprite::Player;
    case Water: return Sprite::WaterBase;
    case Ground: return Sprite::NormalBase;
    case BoxEntry: return Sprite::Box;
    case SphereEntry: return groupSprite(Sprite::Sphere0, shownGroup(group));
    case MonumentEntry: return groupSprite(Sprite::Monument0, shownGroup(group));
    case BoatEntry: return Sprite::Boat;
    case SpawnerEntry: return Sprite::SpawnerLand;
    case EnemyEntry: return Sprite::EnemyLand;
    default: return terrainSprite(entry, group);
    }
}

// Items count from the axe in the order of the terrain codes: item 0 gives AxePickup (6), item 4
// gives Plank (10) and item 5 gives TrapClosed (11).
Sprite itemSprite(int item) { return terrainSprite(AxePickup + item, 0); }

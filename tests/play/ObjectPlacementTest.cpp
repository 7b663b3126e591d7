/*
 * Checks placeObject on single tiles built by hand, with no game or level around them. Each case
 * drops an object on a tile and reads back what stands there and which group the tile has.
 * Together the tests pin when an object is stacked on a box, when it replaces what stood there,
 * and when the tile takes over its group.
 */
#include "play/ObjectPlacement.h"

#include "world/GameObject.h"
#include "world/Tile.h"

#include <gtest/gtest.h>

namespace {

// Boxes, boats and spawners ignore the group argument, so make(BoxKind, 2) still has group 0. A
// kind without its own case becomes a spawner.
GameObject make(int kind, int group = 0)
{
    switch (kind) {
    case BoxKind: return makePlainObject(BoxKind, 0);
    case SphereKind: return makePlainObject(SphereKind, group);
    case MonumentKind: return makePlainObject(MonumentKind, group);
    case BoatKind: return makePlainObject(BoatKind, 0);
    default: return makePlainObject(SpawnerKind, 0);
    }
}

TEST(PlaceObject, PlainBoxTakesABoxSphereOrMonumentOnTop)
{
    const struct {
        int kind;
        int loaded;
    } cases[] = {{BoxKind, BoxWithBox}, {SphereKind, BoxWithSphere}, {MonumentKind, BoxWithMonument}};
    for (const auto& c : cases) {
        Tile tile;
        tile.type = Ground;
        tile.object = make(BoxKind);
        placeObject(tile, make(c.kind, 2));
        EXPECT_EQ(tile.objectType(), c.loaded) << c.kind;
        EXPECT_EQ(tile.object.getGroup(), c.kind == BoxKind ? 0 : 2);
        EXPECT_EQ(tile.group, c.kind == BoxKind ? 0 : 2);
    }
}

TEST(PlaceObject, AnythingElseReplacesWhatStoodThere)
{
    const struct {
        int standing;
        int placed;
    } cases[] = {
        {BoxKind, BoatKind}, {SpawnerKind, SphereKind}, {BoxWithSphere, MonumentKind}, {BoatKind, BoatKind},
    };
    for (const auto& c : cases) {
        Tile tile;
        tile.type = Ground;
        // make has no case for BoxWithSphere and would return a spawner, so that object is built
        // from a box that then holds a sphere.
        tile.object = make(c.standing == BoxWithSphere ? BoxKind : c.standing);
        if (c.standing == BoxWithSphere) {
            ASSERT_TRUE(hold(tile.object, make(SphereKind)));
        }
        placeObject(tile, make(c.placed));
        EXPECT_EQ(tile.objectType(), c.placed) << c.standing << " " << c.placed;
    }
}

TEST(PlaceObject, TileTakesTheGroupOfAllButAPlainBoxAndExceptOnAnOpenGate)
{
    Tile tile;
    tile.type = Ground;
    tile.group = 1;
    placeObject(tile, make(BoxKind));
    EXPECT_EQ(tile.group, 1);
    placeObject(tile, make(BoatKind));
    EXPECT_EQ(tile.group, 0);
    placeObject(tile, make(MonumentKind, 2));
    EXPECT_EQ(tile.group, 2);
    Tile gate;
    gate.type = GateOpen;
    gate.group = 1;
    placeObject(gate, make(SphereKind, 2));
    EXPECT_EQ(gate.group, 1);
}

} // namespace

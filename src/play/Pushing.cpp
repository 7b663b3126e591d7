#include "play/Pushing.h"

#include "play/ObjectPlacement.h"
#include "play/RuleOutput.h"
#include "play/SphereLeft.h"
#include "world/World.h"

namespace {

// Only boxes, spheres and monuments move; boats and spawners never do.
bool isPushable(int kind)
{
    return kind == BoxKind || kind == SphereKind || kind == MonumentKind || isLoadedBox(kind);
}

bool takesPushedObjects(int terrain)
{
    switch (terrain) {
    case Ground:
    case Mound:
    case PressurePlate:
    case Lift:
    case Receptacle:
    case Painter:
    case GateOpen: return true;
    default: return false;
    }
}

// The checks that may refuse, in their order. The plate of another group and
// the painter recolour the source tile on the way, refused or not.
bool destinationAccepts(const World& world, Tile& source, Cell to)
{
    const Tile& destination = world.tileAt(to);
    const int kind = source.objectType();
    if (enemyStandsOn(world.enemies, to.col, to.row))
        return false;
    // Objects are never pushed up a level.
    if (destination.raised && !source.raised)
        return false;
    if (isLoadedBox(destination.objectType()))
        return false;
    if (!takesPushedObjects(destination.type))
        return false;
    if (destination.type == PressurePlate && destination.group != source.group) {
        if (kind != BoxKind)
            return false;
        source.group = destination.group;
    }
    if (destination.type == Receptacle && !(destination.group == source.group && kind == SphereKind))
        return false;
    if (destination.type == Painter)
        source.group = destination.group;
    const int below = destination.objectType();
    if (below == SphereKind || below == MonumentKind)
        return false;
    // A box takes a load from above, or the load of a loaded box.
    if (below == BoxKind)
        return !destination.raised && (source.raised || isLoadedBox(kind));
    return true;
}

// What arrives: a box passes on its load, so a loaded box yields the load.
GameObject arrivingObject(int kind, int group)
{
    return makePlainObject(isLoadedBox(kind) ? carriedKind(kind) : kind, group);
}

void openFirstGoal(World& world)
{
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            Tile& tile = world.tileAt(col, row);
            if (tile.type == Goal) {
                tile.goalClosed = false;
                return;
            }
        }
    }
}

// The sphere on the source is still there and about to leave, so it does
// not count as left.
void dropIntoReceptacle(World& world, RuleOutput& out, Tile& receptacle, Cell source)
{
    receptacle.object.reset();
    out.playEffect(Effect::Dong);
    if (!sphereLeft(world, droppedSphereScope(source)))
        openFirstGoal(world);
}

} // namespace

bool pushObject(World& world, RuleOutput& out, Cell from, Cell to)
{
    Tile& source = world.tileAt(from);
    Tile& destination = world.tileAt(to);
    const int kind = source.objectType();
    if (!isPushable(kind) || !destinationAccepts(world, source, to))
        return false;

    int group = source.object.getGroup();
    if (destination.type == Painter) {
        group = destination.group;
        out.playEffect(Effect::Painter);
    }
    const bool ontoBox = destination.objectType() == BoxKind;
    const bool landsHigh = destination.raised || ontoBox;
    placeObject(destination, arrivingObject(kind, group));
    // A plain box takes whatever arrives as its load.
    out.objectArrives(to, from, landsHigh, ontoBox);
    if (destination.type == Receptacle && destination.objectType() == SphereKind)
        dropIntoReceptacle(world, out, destination, from);

    if (isLoadedBox(kind))
        dropHeld(source.object);
    else
        source.object.reset();
    if (source.type == Lift || destination.type == Lift)
        out.playEffect(Effect::Elevator);
    if (source.type == PressurePlate || destination.type == PressurePlate)
        out.playEffect(Effect::ClickButton);
    return true;
}

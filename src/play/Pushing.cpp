#include "play/Pushing.h"

#include "game/Game.h"
#include "play/ObjectPlacement.h"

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
bool destinationAccepts(Game& game, Tile& source, Cell to)
{
    const Tile& destination = game.tileAt(to.col, to.row);
    const int kind = source.objectType();
    if (enemyStandsOn(game.enemies, to.col, to.row))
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
std::unique_ptr<GameObject> rebuild(const Game& game, int kind, int group, sf::Vector2f point)
{
    const int arriving = isLoadedBox(kind) ? carriedKind(kind) : kind;
    switch (arriving) {
    case BoxKind: return makePlainObject(BoxKind, group, game.textureByCode[BoxEntry], point);
    case SphereKind: return makePlainObject(SphereKind, group, game.groupTexture(Sprite::Sphere0, group), point);
    default: return makePlainObject(MonumentKind, group, game.groupTexture(Sprite::Monument0, group), point);
    }
}

bool bareSphereLeftApartFrom(const Game& game, Cell ignored)
{
    for (int col = 0; col < gridColumns; ++col)
        for (int row = 0; row < gridRows; ++row)
            if (Cell{col, row} != ignored && game.tileAt(col, row).objectType() == SphereKind)
                return true;
    return false;
}

void openFirstGoal(Game& game)
{
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            Tile& tile = game.tileAt(col, row);
            if (tile.type == Goal) {
                tile.overlay.setTexture(game.textureByCode[Goal], false);
                return;
            }
        }
    }
}

// The sphere on the source is still there and about to leave, so it does
// not count as left.
void dropIntoReceptacle(Game& game, Tile& receptacle, Cell source)
{
    receptacle.object.reset();
    game.soundBank.playEffect(Effect::Dong);
    if (!bareSphereLeftApartFrom(game, source))
        openFirstGoal(game);
}

} // namespace

bool pushObject(Game& game, Cell from, Cell to)
{
    Tile& source = game.tileAt(from.col, from.row);
    Tile& destination = game.tileAt(to.col, to.row);
    const int kind = source.objectType();
    if (!isPushable(kind) || !destinationAccepts(game, source, to))
        return false;

    int group = source.object->getGroup();
    if (destination.type == Painter) {
        group = destination.group;
        game.soundBank.playEffect(Effect::Painter);
    }
    const bool landsHigh = destination.raised || destination.objectType() == BoxKind;
    placeObject(destination, rebuild(game, kind, group, standingPoint(source.position, landsHigh)));
    if (destination.type == Receptacle && destination.objectType() == SphereKind)
        dropIntoReceptacle(game, destination, from);

    if (isLoadedBox(kind))
        source.object->dropHeld();
    else
        source.object.reset();
    if (source.type == Lift || destination.type == Lift)
        game.soundBank.playEffect(Effect::Elevator);
    if (source.type == PressurePlate || destination.type == PressurePlate)
        game.soundBank.playEffect(Effect::ClickButton);
    return true;
}

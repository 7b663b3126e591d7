/*
 * Holds the movement, size and drawing of the things that stand on tiles. Each glideTo call sets
 * the target, moves pos by one glideStep and makes the shape follow. A Box overrides these calls
 * to pass them on to its load, raiseOffset higher, so the two stay together. Its type and its held
 * pointer describe the same load and change together in hold and dropHeld.
 */
#include "world/GameObject.h"

#include "base/LayoutScale.h"
#include "world/Grid.h"

sf::Vector2f glideStep(sf::Vector2f position, sf::Vector2f target)
{
    // Halving alone would never quite reach the target. From 10 pixels away the distances are 5,
    // 2.5, 1.25 and 0.625, and the next call returns the target itself.
    if (hasArrived(position, target))
        return target;
    return (target - position) * 0.5f + position;
}

bool hasArrived(sf::Vector2f position, sf::Vector2f target)
{
    const float dx = position.x - target.x;
    const float dy = position.y - target.y;
    // Each axis is tested by itself, and a distance of exactly one pixel has not arrived yet.
    return dx > -1.0f && dx < 1.0f && dy > -1.0f && dy < 1.0f;
}

namespace {
sf::Vector2f cellSize() { return {layout().tileWidth, layout().tileHeight}; }
} // namespace

GameObject::GameObject(int type, int group, const sf::Texture* texture, sf::Vector2f point)
    : pos(point), target(point), type(type), group(group)
{
    shape.setSize(cellSize());
    // The shape keeps only a pointer, so the texture must outlive the object. The shape has no
    // position yet: glideTo, snapTo or fitToLayout has to run before it is drawn in its place.
    shape.setTexture(texture, false);
}

void GameObject::glideTo(sf::Vector2f point)
{
    target = point;
    pos = glideStep(pos, target);
    shape.setPosition(pos);
}

void GameObject::snapTo(sf::Vector2f point)
{
    pos = point;
    target = point;
    shape.setPosition(point);
}

void GameObject::fitToLayout(sf::Vector2f point)
{
    shape.setSize(cellSize());
    // snapTo is virtual, so for a Box this also moves the load.
    snapTo(point);
}

void GameObject::draw(sf::RenderTarget& window) const { window.draw(shape); }

bool GameObject::hold(std::unique_ptr<GameObject>&) { return false; }
void GameObject::dropHeld() {}
int GameObject::getGroup() const { return group; }

Box::Box(const sf::Texture* texture, sf::Vector2f point) : GameObject(BoxKind, 0, texture, point) {}

void Box::glideTo(sf::Vector2f point)
{
    GameObject::glideTo(point);
    // The load heads for a point above the box's target, not its current
    // position, so box and load arrive together.
    if (held)
        held->glideTo({point.x, point.y - raiseOffset});
}

void Box::snapTo(sf::Vector2f point)
{
    GameObject::snapTo(point);
    if (held)
        held->snapTo({point.x, point.y - raiseOffset});
}

void Box::fitToLayout(sf::Vector2f point)
{
    // The load needs its own call to take the new cell size; the snapTo reached through the base
    // class would only move it.
    if (held)
        held->fitToLayout({point.x, point.y - raiseOffset});
    GameObject::fitToLayout(point);
}

void Box::draw(sf::RenderTarget& window) const
{
    // The box is drawn first so that its load appears on top of it.
    GameObject::draw(window);
    if (held)
        held->draw(window);
}

bool Box::hold(std::unique_ptr<GameObject>& object)
{
    // A box that already carries something has another type and is refused here, so a load is
    // never replaced.
    if (type != BoxKind || !object)
        return false;
    switch (object->type) {
    case BoxKind: type = BoxWithBox; break;
    case SphereKind: type = BoxWithSphere; break;
    case MonumentKind: type = BoxWithMonument; break;
    // Returns before the move, so the caller still owns the object. Loaded boxes end here too,
    // which keeps a stack at two.
    default: return false;
    }
    held = std::move(object);
    return true;
}

void Box::dropHeld()
{
    // Destroys the load and does not hand it back; a caller that wants to keep it must move it out
    // of held first.
    type = BoxKind;
    held.reset();
}

// A loaded box answers with its load's group, so a box carrying a sphere of group 2 reports 2,
// though its own group is 0.
int Box::getGroup() const { return held ? held->getGroup() : group; }

Sphere::Sphere(int group, const sf::Texture* texture, sf::Vector2f point)
    : GameObject(SphereKind, group, texture, point) {}

Monument::Monument(int group, const sf::Texture* texture, sf::Vector2f point)
    : GameObject(MonumentKind, group, texture, point) {}

Boat::Boat(const sf::Texture* texture, sf::Vector2f point) : GameObject(BoatKind, 0, texture, point) {}

Spawner::Spawner(const sf::Texture* texture, sf::Vector2f point)
    : GameObject(SpawnerKind, 0, texture, point) {}

std::unique_ptr<GameObject> makePlainObject(int kind, int group, const sf::Texture* texture, sf::Vector2f point)
{
    // The loaded kinds 5 to 7 give null: such a box is made as a plain one and gets its load
    // through hold.
    switch (kind) {
    case BoxKind: return std::make_unique<Box>(texture, point);
    case SphereKind: return std::make_unique<Sphere>(group, texture, point);
    case MonumentKind: return std::make_unique<Monument>(group, texture, point);
    case BoatKind: return std::make_unique<Boat>(texture, point);
    case SpawnerKind: return std::make_unique<Spawner>(texture, point);
    default: return nullptr;
    }
}

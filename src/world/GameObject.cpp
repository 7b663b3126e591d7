#include "world/GameObject.h"

GameObject makePlainObject(int kind, int group)
{
    switch (kind) {
    case SphereKind:
    case MonumentKind: return {static_cast<std::uint8_t>(kind), static_cast<std::int8_t>(group)};
    case BoxKind:
    case BoatKind:
    case SpawnerKind: return {static_cast<std::uint8_t>(kind), 0};
    default: return {};
    }
}

bool hold(GameObject& box, const GameObject& load)
{
    if (box.type != BoxKind)
        return false;
    switch (load.type) {
    case BoxKind: box.type = BoxWithBox; break;
    case SphereKind: box.type = BoxWithSphere; break;
    case MonumentKind: box.type = BoxWithMonument; break;
    default: return false;
    }
    box.group = load.group;
    return true;
}

void dropHeld(GameObject& box)
{
    if (isLoadedBox(box.type))
        box = {BoxKind, 0};
}

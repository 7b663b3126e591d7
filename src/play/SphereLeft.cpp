/*
 * Scans the field column by column and answers at the first cell whose object counts for the
 * search.
 */
#include "play/SphereLeft.h"

#include "world/World.h"

namespace {

bool counts(int kind, bool countsLoads)
{
    return kind == SphereKind || (countsLoads && kind == BoxWithSphere);
}

} // namespace

bool sphereLeft(const World& world, const SphereSearch& search)
{
    // An edge of 1 leaves out the outermost column and row on each side.
    const int edge = search.area == SphereSearch::Area::InsideBorder ? 1 : 0;
    for (int col = edge; col < gridColumns - edge; ++col)
        for (int row = edge; row < gridRows - edge; ++row)
            if (Cell{col, row} != search.apartFrom && counts(world.tileAt(col, row).objectType(), search.countsLoads))
                return true;
    return false;
}

#include "world/Tile.h"

void setTerrain(Tile& tile, int code, bool raised)
{
    tile.raised = raised && !isFlatCode(code);
    if (code == None)
        return;
    tile.type = static_cast<std::uint8_t>(code);
    // Whatever a tile becomes shows open at first; only a load closes goals.
    tile.goalClosed = false;
}

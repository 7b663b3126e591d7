#pragma once

struct World;

// Enemies that ended a pass on one cell are pushed back until no two share a
// cell. Sweeps run over the list in order; each enemy remembers the cell it
// was last seen on, starting from (0, 0), and an enemy goes back to where it
// came from when another one was last seen on its cell.
void separateEnemies(World& world);

#pragma once

#include "world/Grid.h"

struct World;
struct Machinery;
class RuleOutput;

// The player steps onto the portal and, if that step happened, is carried
// to the partner of the same group that comes last in row-major order (or
// stays, when there is none). The figure appears there at once.
void enterPortal(World& world, RuleOutput& out, Cell portal, int direction, const Machinery& machinery);

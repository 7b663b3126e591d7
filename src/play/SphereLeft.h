#pragma once

#include "world/Grid.h"

#include <optional>

struct World;

// Where a rule looks for spheres still to be dropped, and which count.
struct SphereSearch {
    // The win looks inside the border ring only; the goal's look and the load
    // look at the whole field.
    enum class Area { InsideBorder, WholeField };
    Area area;
    // Whether a sphere carried by a Box counts (only for the load's look).
    bool countsLoads;
    // A cell passed over: the one a sphere is about to leave.
    std::optional<Cell> apartFrom = std::nullopt;
};

bool sphereLeft(const World& world, const SphereSearch& search);

// The three scopes, by the rule that asks.
constexpr SphereSearch winningScope{SphereSearch::Area::InsideBorder, false};
constexpr SphereSearch loadedGoalScope{SphereSearch::Area::WholeField, true};
inline SphereSearch droppedSphereScope(Cell leaving) { return {SphereSearch::Area::WholeField, false, leaving}; }

#include "play/Successors.h"

bool SuccessorGenerator::aimsInsideField(PlayAction action) const
{
    const Cell aim = neighbour(world.playerCol, world.playerRow, action.direction);
    return clampToField(aim) == aim;
}

void SuccessorGenerator::restore(const std::string& state)
{
    if (worldAt.empty())
        codec.restore(world, state);
    else
        codec.restore(world, worldAt, state);
    worldAt = state;
    // The state does not hold the level's end: a level ended by the last
    // try is played on from the state before it.
    world.state = LevelState::Playing;
}

void SuccessorGenerator::standsAt(const std::string* state)
{
    if (state)
        worldAt = *state;
    else
        worldAt.clear();
}

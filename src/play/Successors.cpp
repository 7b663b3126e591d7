#include "play/Successors.h"

bool SuccessorGenerator::aimsInsideField(PlayAction action) const
{
    const Cell aim = neighbour(world.playerCol, world.playerRow, action.direction);
    return clampToField(aim) == aim;
}

void SuccessorGenerator::restore(const std::string& state)
{
    codec.restore(world, state);
    // The state does not hold the level's end: a level ended by the last
    // try is played on from the state before it.
    world.state = LevelState::Playing;
}

#include "play/UndoHistory.h"

#include "world/World.h"

void UndoHistory::clear()
{
    codec.reset();
    states.clear();
}

std::string UndoHistory::stateOf(const World& world)
{
    if (!codec)
        codec.emplace(world);
    return codec->encode(world);
}

void UndoHistory::record(std::string before) { states.push_back(std::move(before)); }

bool UndoHistory::undo(World& world)
{
    if (states.empty())
        return false;
    codec->restore(world, states.back());
    states.pop_back();
    // Every state kept was taken before an action, while the level was in
    // play; taking back the action that lost resumes it.
    world.state = LevelState::Playing;
    return true;
}

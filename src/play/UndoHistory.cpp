#include "play/UndoHistory.h"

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
    return true;
}

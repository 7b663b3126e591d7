#include "play/UndoHistory.h"

void UndoHistory::clear()
{
    codec.reset();
    states.clear();
}

std::string UndoHistory::stateOf(const Game& game)
{
    if (!codec)
        codec.emplace(game);
    return codec->encode(game);
}

void UndoHistory::record(std::string before) { states.push_back(std::move(before)); }

bool UndoHistory::undo(Game& game)
{
    if (states.empty())
        return false;
    codec->restore(game, states.back());
    states.pop_back();
    return true;
}

#include "game/PlayHint.h"

#include "play/RuleOutput.h"
#include "play/SearchJob.h"
#include "world/HexDirection.h"
#include "world/World.h"

namespace {

// The rules decide what a right press lays (a plank into water, else a
// trap onto ground); the item that is no longer held after it is the one.
std::optional<int> itemLaidBy(const World& position, PlayAction action)
{
    if (action.kind != RequestKind::Placement)
        return std::nullopt;
    World after = position;
    RuleOutput silent;
    playAction(after, silent, action);
    for (const int item : {PlankItem, TrapItem})
        if (position.items[item] && !after.items[item])
            return item;
    return std::nullopt;
}

// The search only tries neighbours inside the field, where a key is not
// clamped: the target is the neighbour itself.
HintedAction hinted(const World& position, PlayAction action)
{
    return {action, neighbour(position.playerCol, position.playerRow, action.direction), itemLaidBy(position, action)};
}

HintAnswer answerOf(const SolveResult& result)
{
    if (result.solution)
        return HintAnswer::NextAction;
    return result.exhausted ? HintAnswer::DeadEnd : HintAnswer::NotFound;
}

} // namespace

PlayHint::PlayHint(const SolveBounds& bounds) : bounds(bounds) {}
PlayHint::~PlayHint() = default;
PlayHint::PlayHint(PlayHint&&) noexcept = default;
PlayHint& PlayHint::operator=(PlayHint&&) noexcept = default;

void PlayHint::ask(const World& position)
{
    if (search || given != HintAnswer::None)
        return;
    search = std::make_unique<SearchJob>(position, bounds);
}

void PlayHint::collect(const World& position)
{
    if (!search || !search->finished())
        return;
    const SolveResult& result = search->result();
    given = answerOf(result);
    if (result.solution)
        shownAction = hinted(position, result.solution->front());
    if (given != HintAnswer::NotFound)
        ++answersGiven;
    search.reset();
}

void PlayHint::forget()
{
    search.reset();
    given = HintAnswer::None;
    shownAction.reset();
}

void PlayHint::restart()
{
    forget();
    answersGiven = 0;
}

HintAnswer PlayHint::answer() const { return search ? HintAnswer::Searching : given; }

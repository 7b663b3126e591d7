#pragma once

#include "play/PlayActions.h"
#include "play/Solver.h"
#include "world/Grid.h"

#include <cstddef>
#include <memory>
#include <optional>

class SearchJob;
struct World;

// How far a hint looks. Kept states cost 50 to 90 bytes each, so two million
// of them stay well under the 512 MiB a desktop can spare beside the game
// while the player waits; every campaign level's search from its start and
// from the middle of its solution needs less.
constexpr SolveBounds hintBounds{2'000'000, std::size_t{512} << 20};

// The next action of a shortest win, as the hint shows it: the cell to press
// or step toward, and for a right press the held item it lays there.
struct HintedAction {
    PlayAction action;
    Cell target;
    std::optional<int> laidItem;
};

// What the hint says about the position it was asked in.
enum class HintAnswer { None, Searching, NextAction, DeadEnd, NotFound };

// The play screen's hint. The search runs on a thread of its own over a copy
// of the position, so the window goes on drawing and taking input; the
// answer stands until the position changes, which drops a running search.
class PlayHint {
public:
    explicit PlayHint(const SolveBounds& bounds = hintBounds);
    ~PlayHint();
    PlayHint(PlayHint&&) noexcept;
    PlayHint& operator=(PlayHint&&) noexcept;

    // Starts a search from the position, unless one runs or the position
    // has its answer already.
    void ask(const World& position);
    // Takes the answer of a search that has ended; the position is still
    // the one it was asked in, as any change would have dropped the search.
    void collect(const World& position);
    // The position changed: an action, one taken back, a level loaded.
    void forget();
    // A level was loaded: the hints used so far no longer count either.
    void restart();

    HintAnswer answer() const;
    // The action shown while the answer is NextAction.
    const std::optional<HintedAction>& action() const { return shownAction; }
    // Answers that named an action or a dead end since the level was loaded.
    int used() const { return answersGiven; }

private:
    SolveBounds bounds;
    std::unique_ptr<SearchJob> search;
    HintAnswer given = HintAnswer::None;
    std::optional<HintedAction> shownAction;
    int answersGiven = 0;
};

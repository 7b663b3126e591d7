#include "screens/EditorCheck.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "levels/LevelCheck.h"
#include "levels/LevelSaver.h"
#include "levels/Replay.h"
#include "screens/Captions.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Warnings describe levels that work, if perhaps not as meant; the search
// still tells whether they can be won.
std::optional<LevelProblem> firstProblem(const std::string& levelBytes)
{
    for (LevelProblem& problem : checkLevel(levelBytes, GoalRule::Required))
        if (problem.severity == Severity::Problem)
            return std::move(problem);
    return std::nullopt;
}

std::string searchOutcomeCaption(const SolveResult& result)
{
    if (result.solution)
        return solvableCaption(result.solution->size());
    if (result.exhausted)
        return unsolvableCaption();
    return searchBoundCaption(result.statesExplored);
}

void showOutcomeText(Game& game, const std::string& windows1252)
{
    game.view.editorOutcomeText.setString(toDisplayString(windows1252));
    placeFieldOutcome(game);
}

} // namespace

void startFieldCheck(Game& game)
{
    // What is checked is what a save would write and a play would load.
    const std::string levelBytes = levelFileBytes(game.world);
    if (const std::optional<LevelProblem> problem = firstProblem(levelBytes)) {
        showFieldOutcome(game, fieldProblemCaption(*problem));
        return;
    }
    showFieldOutcome(game, checkRunningCaption());
    game.bench.search = std::make_unique<SearchJob>(worldInPlay(levelBytes), game.bench.checkBounds);
}

void followFieldCheck(Game& game)
{
    Workbench& bench = game.bench;
    if (bench.checkedField.empty())
        return;
    if (levelFileBytes(game.world) != bench.checkedField) {
        forgetFieldCheck(game);
        return;
    }
    if (bench.search && bench.search->finished()) {
        showOutcomeText(game, searchOutcomeCaption(bench.search->result()));
        bench.search.reset();
    }
}

void forgetFieldCheck(Game& game)
{
    game.bench.search.reset();
    game.bench.checkedField.clear();
    showOutcomeText(game, "");
}

void showFieldOutcome(Game& game, const std::string& windows1252)
{
    // A search of an earlier field is no longer wanted.
    game.bench.search.reset();
    game.bench.checkedField = levelFileBytes(game.world);
    showOutcomeText(game, windows1252);
}

// Under the check button, over the field's outer ring and the top of
// its first row: no room in the bar is free of the title and long enough for
// a problem with its cell. An edit takes it away again.
void placeFieldOutcome(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& text = game.view.editorOutcomeText;
    sf::RectangleShape& box = game.view.editorOutcomeBox;
    const sf::Vector2f corner(655.0f * s.sx, 92.0f * s.sy);
    const float width = shownWidth(text);
    box.setPosition(corner);
    box.setSize({width > 0.0f ? width + 20.0f * s.sx : 0.0f, 28.0f * s.sy});
    text.setPosition(corner.x + 10.0f * s.sx, corner.y + 3.0f * s.sy);
}

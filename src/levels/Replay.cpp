/*
 * Turns a level's bytes into a settled world and starts the solver or the analysis from it. Both
 * searches go through worldInPlay, which builds on loadForPlay, so they begin from the same
 * position. Sequences are converted letter by letter, and replay plays actions on a world its
 * caller supplies.
 */
#include "levels/Replay.h"

#include "levels/LevelLoader.h"
#include "levels/Placement.h"
#include "play/FieldMechanics.h"
#include "play/RuleOutput.h"

World worldInPlay(const std::string& bytes)
{
    World world;
    putPlayerOnStartCell(world);
    loadForPlay(world, bytes);
    return world;
}

void loadForPlay(World& world, const std::string& bytes)
{
    int group = 0;
    loadLevelBytes(world, bytes, true, group);
    // Takes what settling reports and is dropped on return, so the caller sees none of it.
    RuleOutput quiet;
    settleField(world, quiet);
}

SolveResult solveLevel(const std::string& bytes, const SolveBounds& bounds, SearchWatch* watch)
{
    return solveFrom(worldInPlay(bytes), bounds, watch);
}

LevelAnalysis analyseLevel(const std::string& bytes, std::size_t maxStates)
{
    return analyseFrom(worldInPlay(bytes), maxStates);
}

std::optional<std::vector<PlayAction>> readSequence(const std::string& letters, std::string& complaint)
{
    std::vector<PlayAction> actions;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::optional<PlayAction> action = actionOfLetter(letters[i]);
        if (!action) {
            // Counts from 1: "wq" is refused at letter 2, and the action already read is
            // discarded.
            complaint = "letter " + std::to_string(i + 1) + " of the sequence, \"" + letters.substr(i, 1) +
                        "\", is none of w e a d y x W E A D Y X";
            return std::nullopt;
        }
        actions.push_back(*action);
    }
    return actions;
}

std::string writeSequence(const std::vector<PlayAction>& actions)
{
    std::string letters;
    for (const PlayAction action : actions)
        letters += letterOf(action);
    return letters;
}

ReplayEnd replay(World& world, RuleOutput& out, const std::vector<PlayAction>& actions)
{
    // A world already won or lost comes back with 0 actions taken.
    ReplayEnd end{levelState(world), 0};
    while (end.state == LevelState::Playing && end.actionsTaken < static_cast<int>(actions.size())) {
        // The ending action counts too: a win on the third of five gives 3.
        playAction(world, out, actions[end.actionsTaken++]);
        end.state = levelState(world);
    }
    return end;
}

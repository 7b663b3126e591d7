/*
 * Plays a written sequence of actions on a level. Letters become actions through readSequence,
 * startPlaying readies the game, and replay must come after it, since it acts on the game as it
 * stands.
 */
#include "Replay.h"

#include "game/Game.h"
#include "levels/LevelLoader.h"
#include "play/FieldMechanics.h"

void startPlaying(Game& game, const std::string& bytes, const std::string& name)
{
    loadLevelBytes(game, bytes, name, true);
    game.screen = Play;
    updateFieldMechanics(game);
}

std::optional<std::vector<PlayAction>> readSequence(const std::string& letters, std::string& complaint)
{
    std::vector<PlayAction> actions;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::optional<PlayAction> action = actionOfLetter(letters[i]);
        if (!action) {
            // Counted from 1 for the reader: in "wq" the complaint names letter 2.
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

ReplayEnd replay(Game& game, const std::vector<PlayAction>& actions)
{
    ReplayEnd end{levelState(game), 0};
    // The state is tested before each action, so a win on the third of five leaves actionsTaken at
    // 3 and the last two unplayed.
    while (end.state == LevelState::Playing && end.actionsTaken < static_cast<int>(actions.size())) {
        playAction(game, actions[end.actionsTaken++]);
        end.state = levelState(game);
    }
    return end;
}

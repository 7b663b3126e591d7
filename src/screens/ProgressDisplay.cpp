#include "screens/ProgressDisplay.h"

#include "game/Game.h"
#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "levels/ProgressFile.h"
#include "play/Outcome.h"
#include "screens/Captions.h"

#include <iostream>
#include <optional>

namespace {

const char* const bestNotSavedNotice = "Bestleistung nicht gespeichert";

// The progress file is the player's only record; a win that cannot go into
// it is kept in memory for this run, and the game goes on.
int recordBest(Game& game, int actions)
{
    const std::optional<std::string> notSaved = recordWin(game.bestActionCounts, game.levelName, actions);
    if (notSaved) {
        std::cerr << "Could not save the best for level \"" << game.levelName << "\": " << *notSaved << '\n';
        game.resultNoticeText.setString(toDisplayString(bestNotSavedNotice));
    }
    return game.bestActionCounts.at(game.levelName);
}

} // namespace

void showLevelEnd(Game& game, int actions)
{
    std::string counts;
    game.resultNoticeText.setString("");
    if (!levelLost(game))
        counts = actionCountCaption(actions) + "   " + bestCountCaption(recordBest(game, actions));
    game.resultCountsText.setString(toDisplayString(counts));
    placeResultCounts(game);
}

// Centred just under the big result text, which is 60 pixels high on every
// screen, and the notice under them.
void placeResultCounts(Game& game)
{
    const LayoutScale& s = layout();
    sf::Text& counts = game.resultCountsText;
    const float top = game.resultText.getPosition().y + static_cast<float>(game.resultText.getCharacterSize());
    counts.setPosition(s.W * 0.5f - shownWidth(counts) * 0.5f, top + 10.0f * s.sy);
    sf::Text& notice = game.resultNoticeText;
    notice.setPosition(s.W * 0.5f - shownWidth(notice) * 0.5f,
                       counts.getPosition().y + static_cast<float>(counts.getCharacterSize()) + 10.0f * s.sy);
}

void showSelectedLevelProgress(Game& game)
{
    const std::string level = game.buttons[LevelSelectorButton].labelText();
    const auto found = game.bestActionCounts.find(level);
    // "<" and ">" only show a name; until it is clicked the loaded level is
    // the one that "Level spielen" starts.
    const std::string line =
        level != game.levelName
            ? selectorHintCaption()
            : progressCaption(found == game.bestActionCounts.end() ? std::nullopt : std::optional<int>(found->second));
    const sf::String shown = toDisplayString(line);
    if (game.progressText.getString() == shown)
        return;
    game.progressText.setString(shown);
    placeSelectedLevelProgress(game);
}

// Centred under the selector, which spans 600 design units from 400.
void placeSelectedLevelProgress(Game& game)
{
    const LayoutScale& s = layout();
    game.progressText.setPosition(s.menuLeft + 700.0f * s.sx - shownWidth(game.progressText) * 0.5f, 655.0f * s.sy);
}

#include "screens/ProgressDisplay.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "levels/ProgressFile.h"
#include "screens/Captions.h"

#include <iostream>
#include <optional>

namespace {

const char* const bestNotSavedNotice = "Bestleistung nicht gespeichert";

// The progress file is the player's only record; a win that cannot go into
// it is kept in memory for this run, and the game goes on.
int recordBest(Game& game, int actions)
{
    BestActionCounts& bests = game.record.bestActionCounts;
    const std::optional<std::string> notSaved = recordWin(bests, game.levelName, actions);
    if (notSaved) {
        std::cerr << "Could not save the best for level \"" << game.levelName << "\": " << *notSaved << '\n';
        game.view.resultNoticeText.setString(toDisplayString(bestNotSavedNotice));
    }
    return bests.at(game.levelName);
}

} // namespace

void showLevelEnd(Game& game, int actions)
{
    std::string counts;
    game.view.resultNoticeText.setString("");
    if (game.world.state == LevelState::Won)
        counts = actionCountCaption(actions, recordBest(game, actions));
    const int hints = game.record.hint.used();
    if (hints > 0)
        counts += (counts.empty() ? "" : "   ") + hintsUsedCaption(hints);
    game.view.resultCountsText.setString(toDisplayString(counts));
    placeResultCounts(game);
}

// Centred just under the big result text, which is 60 pixels high on every
// screen, and the notice under them.
void placeResultCounts(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& counts = game.view.resultCountsText;
    const sf::Text& result = game.view.resultText;
    const float top = result.getPosition().y + static_cast<float>(result.getCharacterSize());
    counts.setPosition(s.W * 0.5f - shownWidth(counts) * 0.5f, top + 10.0f * s.sy);
    sf::Text& notice = game.view.resultNoticeText;
    notice.setPosition(s.W * 0.5f - shownWidth(notice) * 0.5f,
                       counts.getPosition().y + static_cast<float>(counts.getCharacterSize()) + 10.0f * s.sy);
}

void showSelectedLevelProgress(Game& game)
{
    const std::string level = game.ui.buttons[LevelSelectorButton].labelText();
    const BestActionCounts& bests = game.record.bestActionCounts;
    const auto found = bests.find(level);
    // "<" and ">" only show a name; until it is clicked the loaded level is
    // the one that "Level spielen" starts.
    const std::string line =
        level != game.levelName
            ? selectorHintCaption()
            : progressCaption(found == bests.end() ? std::nullopt : std::optional<int>(found->second));
    const sf::String shown = toDisplayString(line);
    sf::Text& progress = game.view.progressText;
    if (progress.getString() == shown)
        return;
    progress.setString(shown);
    placeSelectedLevelProgress(game);
}

// Centred under the selector, which spans 600 design units from 400.
void placeSelectedLevelProgress(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& progress = game.view.progressText;
    progress.setPosition(s.menuLeft + 700.0f * s.sx - shownWidth(progress) * 0.5f, 655.0f * s.sy);
}

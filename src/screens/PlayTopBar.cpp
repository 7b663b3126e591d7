#include "screens/PlayTopBar.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "screens/Captions.h"

#include <optional>

namespace {

std::optional<int> bestOf(const Game& game)
{
    const BestActionCounts& bests = game.record.bestActionCounts;
    const auto found = bests.find(game.levelName);
    return found == bests.end() ? std::nullopt : std::optional<int>(found->second);
}

// Returns whether the text changed, so that only then it is placed anew.
bool showText(sf::Text& text, const std::string& windows1252)
{
    const sf::String shown = toDisplayString(windows1252);
    if (text.getString() == shown)
        return false;
    text.setString(shown);
    return true;
}

} // namespace

void showPlayTopBar(Game& game)
{
    View& view = game.view;
    if (showText(view.actionCountText, actionCountCaption(game.record.undo.actionCount(), bestOf(game))))
        placePlayTopBar(game);
    showText(view.hintText, hintAnswerCaption(game.record.hint.answer()));
}

// The count ends where the editor's presets end, right of the title; the
// hint's words stand in the free row under the buttons, left of the field.
void placePlayTopBar(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& count = game.view.actionCountText;
    count.setPosition(1810.0f * s.sx - shownWidth(count), 24.0f * s.sy);
    game.view.hintText.setPosition(40.0f * s.sx, 60.0f * s.sy);
}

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
    const bool countChanged =
        showText(view.actionCountText, actionCountCaption(game.record.undo.actionCount(), bestOf(game)));
    const bool hintChanged = showText(view.hintText, hintAnswerCaption(game.record.hint.answer()));
    if (countChanged || hintChanged)
        placePlayTopBar(game);
}

// Both end where the editor's presets end, between the title and the close
// cross, where even a long level name leaves room: the count above, the
// hint's words under it. The field's border begins right below the bar.
void placePlayTopBar(Game& game)
{
    const LayoutScale& s = game.layout;
    const float right = 1810.0f * s.sx;
    sf::Text& count = game.view.actionCountText;
    count.setPosition(right - shownWidth(count), 2.0f * s.sy);
    sf::Text& hint = game.view.hintText;
    hint.setPosition(right - shownWidth(hint), 26.0f * s.sy);
}

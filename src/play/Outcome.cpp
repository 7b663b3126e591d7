/*
 * Decides whether a level is won or lost and shows the result. Both endings pass through endLevel,
 * which switches to the Result screen, plays the sound and sets the text.
 */
#include "play/Outcome.h"

#include "game/Game.h"
#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "base/Button.h"

namespace {

constexpr const char* wonText = "GESCHAFFT!";
constexpr const char* lostText = "VERLOREN!";

// Spheres held by a Box and Spheres on the border ring do not count.
bool bareSphereLeft(const Game& game)
{
    for (int col = 1; col < gridColumns - 1; ++col)
        for (int row = 1; row < gridRows - 1; ++row)
            if (game.tileAt(col, row).objectType() == SphereKind)
                return true;
    return false;
}

void endLevel(Game& game, Effect sound, const std::string& text, sf::Color colour)
{
    game.screen = Result;
    game.soundBank.playEffect(sound);
    showResult(game, text, colour);
}

} // namespace

void winCheck(Game& game)
{
    // A field that has no bare sphere to begin with counts as won too.
    if (!bareSphereLeft(game))
        endLevel(game, Effect::Win, wonText, sf::Color::Green);
}

void lossCheck(Game& game)
{
    if (levelLost(game))
        endLevel(game, Effect::Fail, lostText, sf::Color::Red);
}

LevelState levelState(const Game& game)
{
    if (game.screen != Result)
        return LevelState::Playing;
    // The winner is not stored but read from the positions, so enemies and player must stay put
    // while the result shows.
    return levelLost(game) ? LevelState::Lost : LevelState::Won;
}

bool levelLost(const Game& game) { return enemyStandsOn(game.enemies, game.playerCol, game.playerRow); }

void showResult(Game& game, const std::string& text, sf::Color colour)
{
    game.resultText.setFillColor(colour);
    game.resultText.setString(toDisplayString(text));
    // Placing comes last because centring needs the width of the new text.
    placeResultText(game);
}

void placeResultText(Game& game)
{
    const LayoutScale& s = layout();
    // Half the text's width is taken off the middle: with W 1000 and a text 400 wide, x is 500 -
    // 200 = 300.
    game.resultText.setPosition(s.W * 0.5f - shownWidth(game.resultText) * 0.5f, 130.0f * s.sy);
}

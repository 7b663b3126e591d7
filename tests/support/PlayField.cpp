/*
 * Runs a level through scripted passes and reports which effects it played. A level is written and
 * loaded first, then a pass with the pointer at rest settles it, and only then are the sound
 * counts noted. Keys go in as scripted events, while clicks and the resting pointer use window
 * points worked out from cells.
 */
#include "support/PlayField.h"
#include "support/TextFiles.h"

#include "game/LevelInPlay.h"
#include "play/PlayActions.h"
#include "screens/MovementKeys.h"
#include "world/HexDirection.h"


namespace {

// The pointer rests over the field between requests, so keys are taken.
Cell restingCell() { return {17, 12}; }

} // namespace

void PlayField::play(const std::string& level, const std::string& name)
{
    writeLevel(name, level);
    ASSERT_TRUE(loadLevel(*game, name, true));
    game->ui.screen = Play;
    restPointerOnField();
    // Noted after the settling pass, so effects played while loading or settling stay out of
    // sounds().
    for (int i = 0; i < effectCount; ++i)
        playedBefore[i] = game->assets.soundBank.timesPlayed(static_cast<Effect>(i));
}

void PlayField::restPointerOnField()
{
    const sf::Vector2i rest = pointOn(restingCell());
    passAt(rest.x, rest.y);
}

void PlayField::press(sf::Keyboard::Key key) { pass(scripted::keyPress(key)); }

void PlayField::pressOn(Cell cell, sf::Mouse::Button button)
{
    const sf::Vector2i point = pointOn(cell);
    clickAt(point.x, point.y, button);
}

void PlayField::enter(const std::string& letters)
{
    for (const char letter : letters) {
        const std::optional<PlayAction> action = actionOfLetter(letter);
        ASSERT_TRUE(action) << "\"" << letter << "\" is no action";
        if (action->kind == RequestKind::Step) {
            const sf::Vector2i rest = pointOn(restingCell());
            passAt(rest.x, rest.y, scripted::keyPress(movementKey(action->direction)));
        } else {
            // The player's position is read anew for each capital, since earlier letters may have
            // moved the player.
            pressOn(neighbour(game->world.playerCol, game->world.playerRow, action->direction), sf::Mouse::Right);
        }
    }
}

std::vector<Effect> PlayField::sounds() const
{
    std::vector<Effect> played;
    for (int i = 0; i < effectCount; ++i) {
        const Effect effect = static_cast<Effect>(i);
        // A count that went from 2 to 5 adds the effect three times.
        for (int n = playedBefore[i]; n < game->assets.soundBank.timesPlayed(effect); ++n)
            played.push_back(effect);
    }
    return played;
}

std::string shippedLevel(const std::string& name)
{
    return fileBytes(sourceDir() / "level" / (name + ".txt"));
}

LevelBytes fieldOf(const std::string& cell) { return LevelBytes(cell, '9'); }

sf::Vector2i pointOn(const LayoutScale& s, Cell cell)
{
    float x = s.gridOriginX + (static_cast<float>(cell.col) + 0.5f) * s.columnPitch + s.pickOffsetX;
    // Odd rows sit half a column to the right: column 17 has its centre 17.5 pitches from the
    // origin in row 12 and 18 in row 13, before the pick offset.
    if (cell.row % 2 == 1)
        x += s.columnPitch * 0.5f;
    const float y = s.gridOriginY + (static_cast<float>(cell.row) + 0.5f) * s.rowPitch + s.pickOffsetY;
    return {static_cast<int>(x), static_cast<int>(y)};
}

void PrintTo(Effect effect, std::ostream* out) { *out << effectFile(effect); }

#include "draw/HintMarks.h"

#include "game/Game.h"
#include "view/Looks.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <array>

namespace {

// The corners of a cell's top face inside its 64 x 64 sprite, as the atlas
// draws it: columns 56 and rows 36 apart, flat sides 20 high.
const std::array<sf::Vector2f, 6> faceCorners = {
    sf::Vector2f{32, 0}, {60, 16}, {60, 36}, {32, 52}, {4, 36}, {4, 16},
};
constexpr float ringScale = 0.92f;
const sf::Vector2f faceCentre{32, 26};
const sf::Color ringColour(255, 40, 210);
const sf::Color ringEdge(60, 0, 50, 220);

std::optional<HintedAction> shownAction(const Game& game)
{
    const PlayHint& hint = game.record.hint;
    if (game.ui.screen != Play || hint.answer() != HintAnswer::NextAction)
        return std::nullopt;
    return hint.action();
}

// The face shrunk a little around its centre, so that the ring stays inside
// the cell and its neighbours' rings would not touch it.
sf::ConvexShape faceRing(const LayoutScale& s, sf::Vector2f cellPoint, float scale, float thickness)
{
    sf::ConvexShape ring(faceCorners.size());
    for (std::size_t i = 0; i < faceCorners.size(); ++i) {
        const sf::Vector2f corner = faceCentre + (faceCorners[i] - faceCentre) * scale;
        ring.setPoint(i, {cellPoint.x + corner.x * s.sx, cellPoint.y + corner.y * s.sy});
    }
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineThickness(-thickness);
    return ring;
}

} // namespace

std::optional<PlacedSprite> hintedItem(const Game& game)
{
    const std::optional<HintedAction> action = shownAction(game);
    if (!action || !action->laidItem)
        return std::nullopt;
    return PlacedSprite{itemSprite(*action->laidItem), cellStandingPoint(game.world, action->target, game.layout)};
}

void drawHintOutline(const Game& game, sf::RenderTarget& target)
{
    const std::optional<HintedAction> action = shownAction(game);
    if (!action)
        return;
    const LayoutScale& s = game.layout;
    const sf::Vector2f cellPoint = cellStandingPoint(game.world, action->target, s);
    // A dark edge under the bright ring keeps it apart from pale ground and
    // from the highlight when the pointer rests on the same cell.
    sf::ConvexShape edge = faceRing(s, cellPoint, ringScale, 6.0f * s.sy);
    edge.setOutlineColor(ringEdge);
    target.draw(edge);
    sf::ConvexShape ring = faceRing(s, cellPoint, ringScale, 4.0f * s.sy);
    ring.setOutlineColor(ringColour);
    target.draw(ring);
}

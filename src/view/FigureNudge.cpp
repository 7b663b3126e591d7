#include "view/FigureNudge.h"

#include "view/FieldGeometry.h"
#include "world/HexDirection.h"

#include <array>

namespace {

// The share of the way out in each frame: out quickly, back more slowly.
// Seven frames of the 60 a second the game draws, under an eighth of a
// second.
constexpr std::array<float, 7> leanByFrame = {0.45f, 0.85f, 1.0f, 0.8f, 0.55f, 0.3f, 0.1f};
constexpr int nudgeFrames = static_cast<int>(leanByFrame.size());

// At its farthest the figure covers this share of the way to the neighbour.
constexpr float farthestShare = 0.18f;

} // namespace

void FigureNudge::start(Cell cell, int towards)
{
    from = cell;
    direction = towards;
    frame = 0;
}

void FigureNudge::advance()
{
    if (active())
        ++frame;
}

bool FigureNudge::active() const { return direction != 0 && frame < nudgeFrames; }

sf::Vector2f FigureNudge::offset(Cell player, const LayoutScale& layout) const
{
    if (!active() || player != from)
        return {};
    const Cell target = neighbour(from.col, from.row, direction);
    const sf::Vector2f way = pixelPosition(layout, target) - pixelPosition(layout, from);
    return way * (farthestShare * leanByFrame[static_cast<std::size_t>(frame)]);
}

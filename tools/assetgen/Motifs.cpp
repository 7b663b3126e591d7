/*
 * Provides the twinkle shape, the spiral and the wooden board that other painters place where they
 * need them. The twinkle is returned as a shape for the caller to colour, while the other two
 * paint straight onto the canvas.
 */
#include "Motifs.h"

#include "Palette.h"

#include <cmath>

namespace assetgen {

Shape sparkle(Vec centre, float size)
{
    // Tips and waist points alternate round the outline. The small waist makes the sides cave in:
    // size 10 has waist points only 2.2 across and down from the centre.
    const float waist = size * 0.22f;
    return polygon({{centre.x, centre.y - size}, {centre.x + waist, centre.y - waist},
                    {centre.x + size, centre.y}, {centre.x + waist, centre.y + waist},
                    {centre.x, centre.y + size}, {centre.x - waist, centre.y + waist},
                    {centre.x - size, centre.y}, {centre.x - waist, centre.y - waist}});
}

void paintSpiral(Canvas& canvas, Vec centre, float radius, Rgba armColour, float armWidth)
{
    constexpr int arms = 3;
    constexpr int steps = 14;
    constexpr float flatten = 0.58f; // the ring lies on the ground, seen at an angle
    for (int arm = 0; arm < arms; ++arm) {
        std::vector<Vec> points;
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Arms start a third of a turn apart and each winds through 3.6 radians, a little over
            // half a turn.
            const float angle = arm * 2.0943951f + t * 3.6f;
            // Starting at 18 percent of the radius keeps the arms from running together in the
            // middle.
            const float distance = radius * (0.18f + 0.82f * t);
            points.push_back(centre + Vec{std::cos(angle) * distance, std::sin(angle) * distance * flatten});
        }
        fill(canvas, polyline(points, armWidth * 0.5f), armColour);
    }
}

void paintBoard(Canvas& canvas, Vec centre, Vec halfSize, float angle, std::uint32_t grainSeed)
{
    const Shape board = turned(roundedBox(centre, halfSize, 1.5f), centre, angle);
    outlined(canvas, board, lit(wood, centre - Vec{0, halfSize.y}, centre + Vec{0, halfSize.y}, 0.22f), 1.1f);
    // The same seed repeats the same grain. The order of the three draws per line matters too,
    // since swapping them changes the look of existing boards.
    Xorshift random(grainSeed);
    const Rgba grain = withAlpha(woodDark, 0.55f);
    for (int line = 0; line < 2; ++line) {
        const float y = centre.y + random.range(-0.5f, 0.5f) * halfSize.y;
        // With a half length of 20, lines start 8 to 18 left of the centre and end 8 to 18 right
        // of it, so they stay inside the ends. The range needs a half length above about 3.4.
        const float from = centre.x - halfSize.x + random.range(2.0f, halfSize.x * 0.6f);
        const float to = centre.x + halfSize.x - random.range(2.0f, halfSize.x * 0.6f);
        // The grain is turned around the same centre as the board, then clipped to it.
        fill(canvas, intersect(turned(capsule({from, y}, {to, y}, 0.45f), centre, angle), board), grain);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vec nail = centre + rotate({side * (halfSize.x - 3.0f), 0}, angle);
        fill(canvas, circle(nail, 1.0f), steelDark);
    }
}

} // namespace assetgen

/*
 * Draws the sprites that come in group colours, plus the open gate, which uses plain steel
 * instead. A group number picks the base colour through groupColour, and each painter derives its
 * lighter and darker tones from that one colour, so changing a palette entry recolours a whole set
 * of matching objects. Closed and open gates share one frame routine that differs by bar colour
 * and length. Shapes are laid from back to front, with later ones covering earlier ones.
 */
#include "HexTile.h"
#include "Motifs.h"
#include "Palette.h"
#include "SpritePainters.h"

#include <cmath>

namespace assetgen {

namespace {
// The group is used directly as an index, so callers must pass a number from zero up to one less
// than the number of palette entries.
Rgba groupColour(int group) { return groupColours[static_cast<std::size_t>(group)]; }

// Posts, lintel and bars hanging down to barBottom: low bars block the way.
void paintGateFrame(Canvas& canvas, Rgba barColour, float barBottom)
{
    groundShadow(canvas, {32, 38}, 26, 4);
    const float bars[] = {18, 25, 32, 39, 46};
    for (const float x : bars) {
        // Each bar ends in a point 2.5 long: with barBottom 38 the straight sides stop at 35.5,
        // with 16 at 13.5. Since bars start at y = 10, barBottom has to stay above 12.5.
        const Shape bar = polygon({{x - 1.8f, 10}, {x + 1.8f, 10}, {x + 1.8f, barBottom - 2.5f}, {x, barBottom},
                                   {x - 1.8f, barBottom - 2.5f}});
        outlined(canvas, bar, litAround(barColour, {x, 24}, 6), 1.1f);
    }
    // The crossbar sits at y = 25, so it is drawn just for long bars; under the short bars of an
    // open gate it would hang in the air.
    if (barBottom > 30)
        outlined(canvas, roundedBox({32, 25}, {15.5f, 1.6f}, 0.8f), shade(barColour, -0.3f), 1.0f);
    for (const float x : {10.0f, 54.0f}) {
        outlined(canvas, roundedBox({x, 23}, {3.8f, 15}, 1.0f), litAround(stone, {x, 23}, 8));
        outlined(canvas, roundedBox({x, 7.5f}, {5, 2.2f}, 1.0f), litAround(stone, {x, 7.5f}, 5));
    }
    // The lintel is painted last to hide the tops of the bars and the joints with the posts.
    outlined(canvas, roundedBox({32, 9}, {18.5f, 2.4f}, 1.0f), litAround(woodDark, {32, 9}, 10));
}

Shape arrowHead(Vec tip, Vec direction, float length, float halfWidth)
{
    // The direction must have length 1, or the head grows with it. Tip (10, 0), direction (1, 0),
    // length 10 and half width 7 give a base at (0, 0) and corners at (0, 7) and (0, -7).
    const Vec base = tip - direction * length;
    const Vec across = {-direction.y, direction.x};
    return polygon({tip, base + across * halfWidth, base - across * halfWidth});
}
} // namespace

void paintGateOpen(Canvas& canvas) { paintGateFrame(canvas, steel, 16.0f); }

void paintGate(Canvas& canvas, int group) { paintGateFrame(canvas, groupColour(group), 38.0f); }

void paintPlate(Canvas& canvas, int group)
{
    const Rgba colour = groupColour(group);
    fill(canvas, hex::side(3.0f, 0.66f), shade(stoneDark, -0.2f));
    outlined(canvas, hex::face(0.66f), litAround(stone, hex::centre, 16), 1.0f);
    // The button is lifted by 1.5 while its side is 2.5 deep, so the side still reaches 1 below
    // the unlifted edge and leaves no gap above the stone.
    const Vec raise = {0, -1.5f};
    fill(canvas, moved(hex::side(2.5f, 0.46f), raise), shade(colour, -0.45f));
    fill(canvas, moved(hex::face(0.46f), raise), litAround(colour, hex::centre, 12, 0.35f));
    fill(canvas, moved(ring(hex::face(0.46f), 0.9f), raise), withAlpha(ink, 0.6f));
    fill(canvas, ellipse({28, 20}, 4, 1.6f), withAlpha(white, 0.45f));
}

void paintPortal(Canvas& canvas, int group)
{
    const Rgba colour = groupColour(group);
    const Vec centre = hex::centre + Vec{0, 1};
    fillSoft(canvas, ellipse(centre, 25, 16), withAlpha(colour, 0.45f), 7.0f);
    fill(canvas, ellipse(centre, 18, 10.5f), radial(centre, 18, shade(colour, -0.7f), shade(colour, -0.25f)));
    paintSpiral(canvas, centre, 17.0f, shade(colour, 0.45f), 2.6f);
    fill(canvas, ellipse(centre, 3.5f, 2), white);
    // The rim comes after the disc and spiral so that it covers their outer edge.
    outlined(canvas, ring(ellipse(centre, 19.5f, 11.5f), 3.2f), litAround(colour, centre, 18, 0.35f), 1.0f);
    for (const Vec p : std::vector<Vec>{{12, 10}, {52, 14}, {46, 42}})
        fill(canvas, sparkle(p, 3.0f), shade(colour, 0.7f));
}

void paintReceptacle(Canvas& canvas, int group)
{
    const Rgba colour = groupColour(group);
    const Vec centre = hex::centre + Vec{0, 2};
    groundShadow(canvas, centre + Vec{0, 4}, 19, 6);
    outlined(canvas, ellipse(centre + Vec{0, 2.5f}, 18, 10), litAround(stone, centre, 16));
    outlined(canvas, ellipse(centre, 14, 8), litAround(colour, centre, 12, 0.4f), 1.0f);
    fill(canvas, ellipse(centre, 9.5f, 4.8f), radial(centre + Vec{0, 2}, 9, rgb(14, 10, 12), shade(colour, -0.6f)));
    // Half a ring lights only the lower lip of the hole, which makes it look sunken.
    fill(canvas, intersect(ring(ellipse(centre, 9.5f, 4.8f), 1.2f), halfPlane(centre, {0, -1})),
         withAlpha(shade(colour, 0.5f), 0.9f));
}

void paintPainter(Canvas& canvas, int group)
{
    const Rgba colour = groupColour(group);
    // One paint serves the puddle, the bucket's contents and the drips, so they match in colour
    // and shading.
    const Paint paint = litAround(colour, {32, 28}, 14, 0.3f);
    const Shape splat = uniteAll({ellipse({32, 34}, 20, 7), circle({13, 30}, 2.5f), circle({52, 31}, 3),
                                  circle({46, 40}, 2), ellipse({20, 39}, 4, 2)});
    outlined(canvas, splat, paint, 1.0f);
    fill(canvas, ellipse({26, 32}, 7, 2), withAlpha(white, 0.35f));
    const Shape bucket = polygon({{22, 12}, {42, 12}, {39, 34}, {25, 34}});
    outlined(canvas, intersect(ring(circle({32, 14}, 10), 1.6f), halfPlane({0, 14}, {0, 1})), steelDark, 1.0f);
    outlined(canvas, bucket, lit(steel, {22, 12}, {42, 34}, 0.35f));
    fill(canvas, ellipse({32, 12.5f}, 9.5f, 2.6f), paint);
    // The remainder gives the drips uneven but repeatable lengths: x = 26, 31 and 37 end at y =
    // 18, 17 and 23.
    for (const float x : {26.0f, 31.0f, 37.0f})
        fill(canvas, capsule({x, 13}, {x + 0.3f, 16.0f + std::fmod(x * 7.0f, 9.0f)}, 1.3f), paint);
}

void paintOneWay(Canvas& canvas, int group)
{
    // Axes of the hex neighbour pairs: 1-4, 2-5 and 3-6 as seen on screen.
    const Vec axes[] = {{-28, -36}, {28, -36}, {1, 0}};
    // Dividing by the length makes a unit vector, which the reach and arrowHead rely on. The group
    // also indexes this table, so only 0, 1 and 2 are valid here.
    const Vec axis = axes[group] * (1.0f / length(axes[group]));
    const float reach = group == 2 ? 22.0f : 19.0f;
    const Vec from = hex::centre - axis * reach;
    const Vec to = hex::centre + axis * reach;
    fill(canvas, hex::face(0.78f), withAlpha(ink, 0.16f));
    fill(canvas, ring(hex::face(0.78f), 1.2f), withAlpha(ink, 0.3f));
    // The shaft stops 6 short of each tip and the heads are 10 long, so they overlap by 4. Uniting
    // them puts one outline round the double-headed arrow.
    const Shape arrow = uniteAll({capsule(from + axis * 6, to - axis * 6, 2.4f), arrowHead(to, axis, 10, 7),
                                  arrowHead(from, axis * -1, 10, 7)});
    const Rgba colour = groupColour(group);
    outlined(canvas, arrow, litAround(colour, hex::centre, 16, 0.35f), 1.4f);
}

void paintSphere(Canvas& canvas, int group)
{
    const Rgba colour = groupColour(group);
    const Vec centre = {32, 23};
    const Vec highlight = centre - Vec{5, 5.5f};
    groundShadow(canvas, {33, 36.5f}, 13, 3.5f);
    // The gradient starts at the highlight, not the centre. The farthest edge is about 20.4 away,
    // so a radius of 22 spans the whole ball.
    outlined(canvas, circle(centre, 13), radial(highlight, 22, shade(colour, 0.3f), shade(colour, -0.6f)));
    fill(canvas, turned(ellipse(highlight, 4.5f, 2.8f), highlight, -0.6f), withAlpha(white, 0.85f));
    fill(canvas, intersect(ring(circle(centre, 11), 1.3f), halfPlane(centre + Vec{3, 3}, {-1, -1})),
         withAlpha(shade(colour, 0.35f), 0.6f));
}

void paintMonument(Canvas& canvas, int group)
{
    const Rgba colour = groupColour(group);
    groundShadow(canvas, {33, 38}, 16, 4);
    outlined(canvas, roundedBox({32, 36}, {12, 3.2f}, 1), litAround(stone, {32, 36}, 10));
    outlined(canvas, polygon({{25.5f, 33}, {38.5f, 33}, {36, 8}, {32, 2.5f}, {28, 8}}), stone);
    // The two halves meet at x = 32 and reuse the outline's corners, so all three polygons must
    // change together.
    fill(canvas, polygon({{25.5f, 33}, {32, 33}, {32, 2.5f}, {28, 8}}), shade(stone, 0.25f));
    fill(canvas, polygon({{32, 33}, {38.5f, 33}, {36, 8}, {32, 2.5f}}), shade(stone, -0.2f));
    fill(canvas, polygon({{26.3f, 25}, {37.7f, 25}, {37.9f, 27.5f}, {26.1f, 27.5f}}), litAround(colour, {32, 26}, 6));
    const Vec gem = {32, 16};
    outlined(canvas, polygon({gem - Vec{0, 5}, gem + Vec{4, 0}, gem + Vec{0, 5}, gem - Vec{4, 0}}),
             litAround(colour, gem, 4, 0.45f), 1.1f);
    fill(canvas, polygon({gem - Vec{0, 3.5f}, gem + Vec{-1.5f, -0.5f}, gem - Vec{2.5f, 0}}), withAlpha(white, 0.8f));
}

} // namespace assetgen

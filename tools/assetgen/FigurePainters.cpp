/*
 * Draws the scenery and character sprites as stacks of simple shapes in fixed canvas coordinates,
 * with y growing downwards. Each public painter works from back to front: a ground shadow, ripple
 * or soft halo first, then parts that end up partly hidden, then the main body and its details.
 * The order of calls therefore decides what covers what, and moving a line can expose a joint.
 * Helpers in the unnamed namespace supply the glowing eyes and water ripples that several sprites
 * share, and the pieces of the player.
 */
#include "HexTile.h"
#include "Motifs.h"
#include "Palette.h"
#include "SpritePainters.h"

#include <cmath>

namespace assetgen {

namespace {
const Rgba shell = rgb(112, 56, 142);
const Rgba scales = rgb(44, 150, 128);
const Rgba belly = rgb(206, 222, 172);
const Rgba evilEye = rgb(255, 64, 40);
const Rgba skin = rgb(240, 196, 150);
const Rgba khaki = rgb(206, 176, 110);
const Rgba trousers = rgb(112, 88, 64);
const Rgba hat = rgb(150, 100, 52);

void paintEvilEye(Canvas& canvas, Vec centre, float radius)
{
    // The halo goes down first so that the solid disc covers its middle. With radius 2 the halo is
    // 3.5 wide from the centre, and the glint has radius 0.7 and sits 0.7 up and 0.7 left.
    fillSoft(canvas, circle(centre, radius + 1.5f), withAlpha(evilEye, 0.6f), 3.0f);
    fill(canvas, circle(centre, radius), evilEye);
    fill(canvas, circle(centre - Vec{radius * 0.35f, radius * 0.35f}, radius * 0.35f), rgb(255, 220, 180));
}

void paintRipple(Canvas& canvas, Vec centre, float radiusX, float radiusY)
{
    fill(canvas, ellipse(centre, radiusX, radiusY), withAlpha(waterDeep, 0.45f));
    fill(canvas, ring(ellipse(centre, radiusX, radiusY), 1.3f), withAlpha(foam, 0.75f));
}

void paintBackpack(Canvas& canvas)
{
    outlined(canvas, roundedBox({24.5f, 22}, {4.5f, 6.5f}, 2), litAround(hat, {24.5f, 22}, 6));
    outlined(canvas, capsule({21, 14.5f}, {28, 14.5f}, 2.2f), litAround(leaf, {24, 14.5f}, 4), 1.0f);
}

void paintLegs(Canvas& canvas)
{
    for (const float x : {29.5f, 35.0f}) {
        outlined(canvas, capsule({x, 29}, {x, 35}, 2.4f), litAround(trousers, {x, 32}, 4), 1.1f);
        // The shoe is shifted 1.2 to the right of its leg, so the figure faces right. The shoes
        // span x 27.3 to 34.1 and 32.8 to 39.6, and the second overlaps the first.
        outlined(canvas, roundedBox({x + 1.2f, 37}, {3.4f, 1.8f}, 1), shade(hat, -0.45f), 1.1f);
    }
}

void paintTorso(Canvas& canvas)
{
    outlined(canvas, roundedBox({32.5f, 23.5f}, {6.5f, 7}, 3), litAround(khaki, {32, 23}, 8));
    fill(canvas, roundedBox({32.5f, 29}, {6.3f, 1.2f}, 0.5f), shade(hat, -0.35f));
    fill(canvas, roundedBox({35, 29}, {1.4f, 1.1f}, 0.3f), gold);
    outlined(canvas, polygon({{27, 17}, {38, 17}, {35, 20.5f}, {30, 20.5f}}), leaf, 1.0f);
}

void paintHead(Canvas& canvas)
{
    const Vec centre = {33, 12};
    // Uniting the nose with the head gives both one outline, with no line where they meet.
    outlined(canvas, unite(circle(centre, 6), circle(centre + Vec{5.8f, 1.2f}, 1.6f)), litAround(skin, centre, 6, 0.2f));
    fill(canvas, circle({36.6f, 11.2f}, 1.0f), ink);
    fill(canvas, circle({35.5f, 14.5f}, 1.3f), withAlpha(rgb(230, 120, 110), 0.6f));
    outlined(canvas, roundedBox({32.5f, 4.5f}, {5.8f, 3.6f}, 2.2f), litAround(hat, {32, 4}, 5), 1.1f);
    fill(canvas, roundedBox({32.5f, 6.6f}, {5.6f, 1.0f}, 0.4f), shade(hat, -0.5f));
    // The brim comes last because it crosses the foot of the crown and the hat band.
    outlined(canvas, ellipse({33, 8}, 11, 2.3f), litAround(hat, {33, 8}, 8), 1.1f);
}

void paintArm(Canvas& canvas)
{
    outlined(canvas, capsule({34.5f, 19.5f}, {38.5f, 25.5f}, 2.1f), litAround(khaki, {36, 22}, 4), 1.1f);
    outlined(canvas, circle({39.2f, 27}, 1.9f), skin, 1.0f);
}
} // namespace

void paintBox(Canvas& canvas)
{
    groundShadow(canvas, {34, 39}, 19, 4.5f);
    // Centre and half extents put the front at x 17 to 47 and y 16.5 to 39.5. The near edge of the
    // lid uses the same 17, 47 and 16.5, so a change here has to be repeated there.
    const Shape front = roundedBox({32, 28}, {15, 11.5f}, 1);
    outlined(canvas, polygon({{17, 16.5f}, {47, 16.5f}, {43, 8.5f}, {21, 8.5f}}), lit(shade(wood, 0.25f), {21, 8}, {47, 17}));
    outlined(canvas, front, lit(wood, {17, 16}, {47, 40}, 0.2f));
    for (const float y : {24.0f, 32.0f})
        fill(canvas, capsule({20, y}, {44, y}, 0.5f), withAlpha(woodDark, 0.6f));
    fill(canvas, ring(grow(front, -1.8f), 3.2f), lit(woodDark, {17, 16}, {47, 40}, 0.2f));
    // The brace is clipped to a shrunken front so that its round ends stay inside the box. It runs
    // between the same corner points as two of the nails.
    fill(canvas, intersect(capsule({19.5f, 37}, {44.5f, 19}, 1.8f), grow(front, -2.5f)), woodDark);
    for (const Vec nail : std::vector<Vec>{{19.5f, 19}, {44.5f, 19}, {19.5f, 37}, {44.5f, 37}})
        fill(canvas, circle(nail, 0.9f), steel);
}

void paintBoat(Canvas& canvas)
{
    paintRipple(canvas, {32, 33}, 28, 6);
    // The sign mirrors one oar into two: locks at x 24 and 40, blades at x 5 and 59, with opposite
    // tilts. Oars precede the hull and its dark opening, which hide their inner ends.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec lock = {32 + side * 8, 19};
        const Vec blade = {32 + side * 27, 33};
        outlined(canvas, capsule(lock, blade, 1.1f), woodDark, 1.0f);
        outlined(canvas, turned(ellipse(blade, 4, 1.8f), blade, side * 0.6f), wood, 1.0f);
    }
    // Only the part of the ellipse below y = 20 forms the hull; the opening and rim painted later
    // cover the straight cut.
    const Shape hull = intersect(ellipse({32, 19}, 26, 16), halfPlane({0, 20}, {0, -1}));
    outlined(canvas, hull, lit(wood, {10, 20}, {50, 36}, 0.3f));
    // A larger inset flattens the curve much more than it narrows it: 4.5 gives radii 24.2 by
    // 11.5, and 9 gives 22.4 by 7. Clipping to the hull keeps just the lower arcs as plank lines.
    for (const float inset : {4.5f, 9.0f})
        fill(canvas, intersect(ring(ellipse({32, 19}, 26 - inset * 0.4f, 16 - inset), 0.6f), hull), withAlpha(woodDark, 0.8f));
    fill(canvas, ellipse({32, 20}, 23.5f, 4.5f), lit(woodDark, {10, 16}, {54, 24}));
    fill(canvas, roundedBox({32, 20}, {3, 4.2f}, 1), shade(wood, 0.25f));
    outlined(canvas, ring(ellipse({32, 20}, 24.5f, 5.2f), 1.8f), shade(wood, 0.3f), 0.9f);
}

void paintSpawnerLand(Canvas& canvas)
{
    const Vec centre = {32, 28};
    groundShadow(canvas, centre + Vec{1, 5}, 22, 7);
    outlined(canvas, ellipse(centre, 20, 11), litAround(earth, centre, 16));
    // A fixed seed keeps the nest the same on every run. Each twig takes one random number, so an
    // extra draw inside the loop would shift the twigs after it.
    Xorshift random(71);
    for (int twig = 0; twig < 9; ++twig) {
        // Steps of 0.7 plus at most 0.4 keep the last angle at 6.0 or less, just under a full
        // turn, so the twigs go round the nest once.
        const float angle = twig * 0.7f + random.range(0.0f, 0.4f);
        const Vec at = centre + Vec{std::cos(angle) * 16, std::sin(angle) * 8};
        // Adding 1.4 radians, a little less than a quarter turn, lays each twig nearly along the
        // rim instead of pointing outwards.
        const Vec along = rotate({5, 0}, angle + 1.4f);
        fill(canvas, capsule(at - along, at + along, 0.9f), shade(woodDark, -0.2f));
    }
    fill(canvas, ellipse(centre + Vec{0, 1}, 13, 6.5f), radial(centre + Vec{0, 2}, 13, rgb(8, 6, 6), rgb(52, 34, 22)));
    paintEvilEye(canvas, centre + Vec{-3.5f, 1}, 1.5f);
    paintEvilEye(canvas, centre + Vec{3.5f, 1}, 1.5f);
}

void paintSpawnerWater(Canvas& canvas)
{
    const Vec centre = hex::centre + Vec{0, 2};
    fillSoft(canvas, ellipse(centre, 26, 15), withAlpha(rgb(10, 30, 50), 0.55f), 6.0f);
    fill(canvas, ellipse(centre, 21, 12), radial(centre, 21, rgb(6, 14, 24), waterDeep));
    paintSpiral(canvas, centre, 20.0f, withAlpha(foam, 0.75f), 1.8f);
    // This dark patch covers the middle of the spiral and gives the eyes a plain background. Each
    // eye reaches 4.2 from the centre, inside the half width of 5.
    fill(canvas, ellipse(centre, 5, 2.8f), rgb(4, 8, 14));
    paintEvilEye(canvas, centre + Vec{-3, 0}, 1.2f);
    paintEvilEye(canvas, centre + Vec{3, 0}, 1.2f);
}

void paintEnemyLand(Canvas& canvas)
{
    groundShadow(canvas, {33, 38}, 17, 4);
    // Each leg is a hip, knee and foot. The hips lie within the shell's lower rim, which is
    // painted later and hides them.
    const std::vector<std::vector<Vec>> legs = {{{24, 30}, {19, 34}, {17, 38}},
                                                {{33, 31}, {32, 35}, {30, 38.5f}},
                                                {{41, 30}, {45, 34}, {47, 38}}};
    for (const auto& leg : legs)
        fill(canvas, polyline(leg, 1.4f), ink);
    fill(canvas, polyline({{17, 21}, {14, 14}, {9, 12}}, 0.8f), ink);
    // The dome is cut at y = 31, and the flat ellipse united with it rounds off that cut down to y
    // = 33.5.
    const Shape dome = intersect(ellipse({34, 28}, 15, 14), halfPlane({0, 31}, {0, 1}));
    outlined(canvas, unite(dome, ellipse({34, 30.5f}, 15, 3)), litAround(shell, {34, 22}, 14, 0.35f));
    fill(canvas, ellipse({34, 30.5f}, 14, 2), shade(shell, -0.5f));
    fill(canvas, intersect(ring(ellipse({38, 31}, 13, 15), 0.8f), dome), shade(shell, -0.45f));
    fill(canvas, turned(ellipse({29, 19}, 5, 2), {29, 19}, -0.4f), withAlpha(white, 0.5f));
    fill(canvas, polyline({{14, 29}, {8, 28}, {6, 25}}, 1.1f), ink);
    fill(canvas, polyline({{14, 31}, {8, 33}, {6, 31}}, 1.1f), ink);
    // The head follows the feelers and jaws because their inner ends lie inside its circle.
    outlined(canvas, circle({18, 27}, 6.5f), litAround(shade(shell, -0.3f), {18, 27}, 6));
    paintEvilEye(canvas, {15, 25.5f}, 2.0f);
}

void paintEnemyWater(Canvas& canvas)
{
    paintRipple(canvas, {32, 34}, 24, 5.5f);
    const Shape body = ellipse({30, 24}, 16, 10.5f);
    outlined(canvas, polygon({{40, 24}, {56, 12}, {52, 25}, {56, 37}}), litAround(shade(scales, -0.25f), {50, 24}, 8));
    outlined(canvas, polygon({{21, 17}, {25, 6}, {29, 15}, {34, 5}, {37, 15}, {41, 9}, {41, 19}}),
             litAround(evilEye, {32, 10}, 8, 0.2f));
    outlined(canvas, body, litAround(scales, {30, 20}, 14));
    // Belly and mouth are clipped to the body because their shapes run past it: the mouth starts
    // at x = 13, while the body starts at x = 14.
    fill(canvas, intersect(body, ellipse({27, 33}, 15, 7)), belly);
    fill(canvas, intersect(body, polygon({{13, 25}, {24, 25}, {14, 31}})), rgb(40, 10, 14));
    for (const float x : {16.0f, 19.0f, 22.0f})
        fill(canvas, polygon({{x - 1.2f, 25}, {x + 1.2f, 25}, {x, 27.5f}}), white);
    // The tint makes the part below y = 32 look submerged. Growing the body by 1.5 lets the tint
    // reach over the outline too.
    fill(canvas, intersect(grow(body, 1.5f), halfPlane({0, 32}, {0, -1})), withAlpha(water, 0.55f));
    fill(canvas, circle({21, 19.5f}, 3), rgb(255, 226, 80));
    fill(canvas, circle({20.4f, 19.5f}, 1.5f), evilEye);
    fill(canvas, capsule({17, 15.5f}, {24, 17}, 0.8f), ink);
    fill(canvas, polyline({{32, 20}, {35, 24}, {32, 28}}, 0.6f), shade(scales, -0.35f));
}

void paintPlayer(Canvas& canvas)
{
    // The order matters: the torso covers the inner side of the backpack and the tops of the legs,
    // the head covers the collar, and the arm lies across the torso.
    groundShadow(canvas, {33, 38.5f}, 11, 3);
    paintBackpack(canvas);
    paintLegs(canvas);
    paintTorso(canvas);
    paintHead(canvas);
    paintArm(canvas);
}

} // namespace assetgen

/*
 * Paints the tools, traps, goal doors, lift, spring and ground objects as layered shapes in the
 * coordinates of a 64 x 64 cell. Most painters start with a ground shadow and then work from the
 * back to the front, so later shapes hide the joints of earlier ones. Tools are lists of parts
 * that paintTool lays across the cell and shades. Door and lift states each share one painter with
 * a parameter, while the two trap states share only their springs.
 */
#include "HexTile.h"
#include "Motifs.h"
#include "Palette.h"
#include "SpritePainters.h"

#include <cmath>
#include <utility>

namespace assetgen {

namespace {
const Rgba bronze = rgb(150, 104, 48);
const Rgba rubber = rgb(92, 196, 120);

// --- tools lying on the ground -------------------------------------------
// Tools are drawn along the x axis around the origin, then laid diagonally
// across the cell so they also read well as inventory icons.
struct ToolPart {
    // In local tool coordinates: the handle lies on y 0 and the working end is at positive x.
    Shape shape;
    Rgba colour;
};

const Vec toolCentre = {32, 28};
// In radians, about 41 degrees.
constexpr float toolAngle = -0.72f;

// Moves first, then turns around toolCentre, where the local origin has just landed, so that point
// stays put. Turning first would swing the tool around a distant pivot.
Shape laid(Shape local) { return turned(moved(std::move(local), toolCentre), toolCentre, toolAngle); }

void paintTool(Canvas& canvas, const std::vector<ToolPart>& parts)
{
    // One merged silhouette casts the shadow, because separate translucent shadows would darken
    // where parts overlap. The offset is applied after laid, so the shadow falls in the same
    // direction whatever the tool's angle.
    std::vector<Shape> shapes;
    for (const ToolPart& part : parts)
        shapes.push_back(part.shape);
    const Shape silhouette = uniteAll(shapes);
    fillSoft(canvas, moved(laid(silhouette), {2.0f, 3.5f}), shadowTint, 2.5f);
    // List order is paint order: a part covers those before it, which is why the callers put the
    // handle or blade first and fittings later.
    for (const ToolPart& part : parts)
        outlined(canvas, laid(part.shape), litAround(part.colour, toolCentre, 10));
}

Shape handle(float from, float to) { return capsule({from, 0}, {to, 0}, 2.3f); }

// Steel head tapering to points at both ends, bent back towards the handle.
Shape pickHead()
{
    // The head follows the curve x = 18 - 7t², y = 17t for t from -1 to 1: its middle is at (18,
    // 0) and its tips are at (11, -17) and (11, 17). Sixteen short capsules share end points, so
    // the merged shape has no gaps.
    std::vector<Shape> segments;
    constexpr int steps = 8;
    for (int i = -steps; i < steps; ++i) {
        const auto point = [](int step) {
            const float t = static_cast<float>(step) / steps;
            return Vec{18.0f - 7.0f * t * t, 17.0f * t};
        };
        // Measured at the middle of a segment, which keeps both halves symmetrical. The radius
        // falls from 3.04 beside the centre (0.5 / 8) to 0.8 at the tips (7.5 / 8).
        const float taper = 3.2f * (1.0f - 0.8f * std::fabs((i + 0.5f) / steps));
        segments.push_back(capsule(point(i), point(i + 1), taper));
    }
    return uniteAll(segments);
}

// --- bear trap ----------------------------------------------------------
const Vec trapCentre = {32, 29};

// Both trap painters call this before drawing their jaws, so the springs and base ring stay behind
// them.
void paintTrapSprings(Canvas& canvas)
{
    groundShadow(canvas, trapCentre + Vec{0, 4}, 26, 8);
    for (const float side : {-1.0f, 1.0f})
        outlined(canvas, ring(ellipse(trapCentre + Vec{side * 19, 3}, 9, 3.5f), 2.2f), steelDark, 1.0f);
    outlined(canvas, ring(ellipse(trapCentre + Vec{0, 4}, 14, 6), 2.0f), steelDark, 1.0f);
}

// Factor 1 gives a point on the ellipse and a smaller one a point nearer the centre. With unequal
// radii the angle is the ellipse's parameter, not the direction seen from the centre.
Vec onEllipse(Vec centre, Vec radii, float angle, float factor)
{
    return centre + Vec{std::cos(angle) * radii.x * factor, std::sin(angle) * radii.y * factor};
}

// Each tooth is a triangle with its base on the ellipse and its tip at depth times the radii, so a
// depth below 1 points inward. The count must be above zero, or there are no shapes to merge.
Shape teethAround(Vec centre, Vec radii, float fromAngle, float toAngle, int count, float depth)
{
    std::vector<Shape> teeth;
    for (int i = 0; i < count; ++i) {
        const float angle = fromAngle + (toAngle - fromAngle) * (i + 0.5f) / count;
        // The base takes 90 percent of a tooth's share of the arc. Sixteen teeth round a full turn
        // have 0.393 radians each, with a base of 0.353 and a gap of 0.039.
        const float halfWidth = (toAngle - fromAngle) / count * 0.45f;
        teeth.push_back(polygon({onEllipse(centre, radii, angle - halfWidth, 1.0f),
                                 onEllipse(centre, radii, angle + halfWidth, 1.0f),
                                 onEllipse(centre, radii, angle, depth)}));
    }
    return uniteAll(teeth);
}

// --- goal doorway ---------------------------------------------------------
Shape archOutline(float halfWidth, float top, float bottom)
{
    // The circle's centre sits one radius below the top, so the arch peaks exactly at top. For the
    // opening that is 6 + 8.5 = 14.5, and the straight sides run from there to 37. The bottom must
    // lie below this line.
    const float springLine = top + halfWidth;
    return unite(circle({32, springLine}, halfWidth),
                 roundedBox({32, (springLine + bottom) * 0.5f}, {halfWidth, (bottom - springLine) * 0.5f}, 0));
}

void paintPadlock(Canvas& canvas, Vec centre)
{
    // The shackle is cut at 3 above the centre while the body reaches up 3.8, so the body painted
    // next hides the cut ends.
    outlined(canvas, intersect(ring(circle(centre - Vec{0, 4}, 3.2f), 1.6f), halfPlane(centre - Vec{0, 3}, {0, 1})),
             steel, 1.0f);
    outlined(canvas, roundedBox(centre, {4.8f, 3.8f}, 1.2f), litAround(gold, centre, 4));
    fill(canvas, capsule(centre, centre + Vec{0, 1.5f}, 0.8f), ink);
}

void paintGoalDoor(Canvas& canvas, bool open)
{
    const Shape opening = archOutline(8.5f, 6, 37);
    // Both outlines end at y 37, so the frame is open at the foot. It is 5 thick at the sides and
    // 5.5 at the crown.
    const Shape frame = subtract(archOutline(13.5f, 0.5f, 37), opening);
    if (open)
        fillSoft(canvas, ellipse({32, 20}, 25, 23), withAlpha(glow, 0.6f), 12.0f);
    groundShadow(canvas, {32, 38}, 18, 4);
    outlined(canvas, roundedBox({32, 38}, {18, 2.6f}, 1.2f), lit(stone, {14, 35}, {50, 41}));
    if (open) {
        fill(canvas, opening, radial({32, 24}, 16, white, gold));
        for (const Vec p : std::vector<Vec>{{10, 8}, {54, 12}, {50, 30}, {12, 28}})
            fill(canvas, sparkle(p, 3.5f), white);
    } else {
        fill(canvas, opening, radial({32, 24}, 16, rgb(52, 40, 78), rgb(16, 12, 26)));
        // Clipping to the opening makes the bars follow the arch instead of crossing the frame.
        for (const float x : {27.0f, 32.0f, 37.0f})
            outlined(canvas, intersect(capsule({x, 5}, {x, 38}, 1.2f), opening), steel, 0.8f);
        paintPadlock(canvas, {32, 26});
    }
    const Rgba frameColour = open ? gold : bronze;
    // The frame comes after the filling and bars, so it covers the outlines that spill over the
    // edge of the opening.
    outlined(canvas, frame, lit(frameColour, {18, 2}, {46, 38}, 0.35f));
    fill(canvas, sparkle({32, 3}, 2.5f), open ? white : shade(bronze, 0.3f));
}

// --- lift -----------------------------------------------------------------
// The platform plate seen at an angle: a flattened hex.
Shape liftPlate(float scale, float centreY)
{
    // Squashing keeps the hex centre at y 26, and only then is the plate moved to centreY. Moved
    // first, a plate meant for y 31 would have its shift of 5 halved as well.
    return moved(squashed(hex::face(scale), hex::centre.y, 0.5f), {0, centreY - hex::centre.y});
}

void paintLiftAt(Canvas& canvas, float lift)
{
    // Larger y is lower, so lift is subtracted: 0 puts the plate at 31 and 17 puts it at 14.
    const float plateY = 31.0f - lift;
    groundShadow(canvas, {32, 35}, 22, 6);
    for (const float x : {9.0f, 55.0f})
        outlined(canvas, roundedBox({x, 22}, {2.2f, 16}, 1.0f), lit(steel, {x - 2, 6}, {x + 2, 38}), 1.1f);
    outlined(canvas, ellipse({32, 34}, 13, 4.5f), steelDark, 1.0f);
    // The arms exist only when raised. Each ends at the mirrored x, so one runs from 20 to 44 and
    // the other from 44 to 20, and they cross.
    if (lift > 0)
        for (const float from : {20.0f, 44.0f})
            outlined(canvas, capsule({from, plateY + 3}, {64 - from, 33}, 1.7f), steel, 1.0f);
    // A darker copy 3.5 lower shows below the plate as its thickness, so it has to be painted
    // first.
    outlined(canvas, liftPlate(0.66f, plateY + 3.5f), shade(gold, -0.45f));
    fill(canvas, liftPlate(0.66f, plateY), lit(steel, {16, plateY - 10}, {48, plateY + 10}));
    fill(canvas, ring(liftPlate(0.58f, plateY), 2.2f), gold);
    for (const float x : {22.0f, 42.0f})
        fill(canvas, circle({x, plateY}, 1.2f), steelDark);
}
} // namespace

void paintTree(Canvas& canvas)
{
    groundShadow(canvas, {33, 37}, 14, 4.5f);
    outlined(canvas, roundedBox({32, 33}, {3, 5}, 1), lit(woodDark, {29, 28}, {35, 38}));
    struct Tier {
        float apex, base, halfWidth;
    };
    // From the lowest tier to the highest, so each one covers the point of the tier below: the
    // second reaches down to y 25 and hides the first apex at 13.
    const Tier tiers[] = {{13, 33, 17}, {6, 25, 14}, {0.5f, 16, 10}};
    for (const Tier& tier : tiers) {
        const Shape crown = polygon({{32, tier.apex}, {32 + tier.halfWidth, tier.base},
                                     {32, tier.base - 3}, {32 - tier.halfWidth, tier.base}});
        outlined(canvas, crown, lit(leaf, {20, tier.apex}, {44, tier.base}, 0.3f), 1.2f);
        fill(canvas, capsule({30, tier.apex + 4}, {32 - tier.halfWidth * 0.55f, tier.base - 3}, 0.7f),
             withAlpha(shade(leaf, 0.45f), 0.8f));
    }
}

void paintRock(Canvas& canvas)
{
    groundShadow(canvas, {33, 36}, 18, 5);
    // The lumps are merged before outlining, so no outline runs through the inside of the rock.
    const Shape boulder = unite(unite(circle({28, 24}, 11), circle({39, 28}, 8.5f)), ellipse({32, 31}, 17, 6.5f));
    outlined(canvas, boulder, lit(stone, {18, 13}, {48, 38}, 0.35f));
    fill(canvas, intersect(boulder, polygon({{19, 20}, {28, 14}, {33, 18}, {24, 26}})), withAlpha(white, 0.3f));
    fill(canvas, polyline({{33, 20}, {36, 26}, {34, 31}}, 0.6f), stoneDark);
    fill(canvas, polyline({{22, 30}, {27, 28}}, 0.6f), stoneDark);
}

void paintMound(Canvas& canvas)
{
    groundShadow(canvas, {32, 35}, 20, 5);
    // The ellipse spans y 18 to 52, and the cut at 36 leaves a dome with a flat foot.
    const Shape heap = intersect(ellipse({32, 35}, 19, 17), halfPlane({0, 36}, {0, 1}));
    outlined(canvas, heap, lit(earth, {18, 20}, {48, 36}, 0.3f));
    // Constant seeds keep the crumbs the same in every build.
    Xorshift random(61);
    for (const Vec p : scatter(heap, {10, 16, 54, 36}, 12, 62, 2.0f)) {
        const float radius = random.range(1.0f, 2.2f);
        fill(canvas, circle(p, radius), litAround(shade(earth, -0.15f), p, radius));
    }
    fill(canvas, intersect(heap, ellipse({27, 22}, 7, 3)), withAlpha(white, 0.18f));
}

void paintAxe(Canvas& canvas)
{
    const Shape blade = unite(polygon({{12, -2}, {19, -2}, {23.5f, -13}, {7.5f, -13}}), ellipse({15.5f, -13}, 8, 5));
    paintTool(canvas, {{handle(-23, 19), wood},
                       {unite(blade, roundedBox({15.5f, 1.5f}, {4, 4}, 1.5f)), steel},
                       {intersect(blade, halfPlane({0, -15}, {0, 1})), shade(steel, 0.5f)}});
}

void paintPickaxe(Canvas& canvas) { paintTool(canvas, {{handle(-24, 18), wood}, {pickHead(), steel}}); }

void paintShovel(Canvas& canvas)
{
    const Shape spade = unite(roundedBox({15, 0}, {7, 6.5f}, 2), polygon({{20, -6.5f}, {27, 0}, {20, 6.5f}}));
    paintTool(canvas, {{handle(-22, 9), wood},
                       {ring(roundedBox({-25, 0}, {3, 4.5f}, 2), 1.8f), woodDark},
                       {spade, steel},
                       {roundedBox({8, 0}, {2.5f, 3}, 1), steelDark}});
}

void paintSword(Canvas& canvas)
{
    // The crossguard comes after the blade and grip because it hides where they meet near x -7,
    // and the pommel covers the grip's far end.
    paintTool(canvas, {{polygon({{-6, -2.8f}, {19, -2.8f}, {26, 0}, {19, 2.8f}, {-6, 2.8f}}), steel},
                       {capsule({-5, 0}, {17, 0}, 0.5f), shade(steel, 0.5f)},
                       {capsule({-19, 0}, {-8, 0}, 2.1f), woodDark},
                       {roundedBox({-7, 0}, {1.8f, 8}, 1.2f), gold},
                       {circle({-21, 0}, 3), gold}});
}

void paintTrapOpen(Canvas& canvas)
{
    const Vec radii = {18, 10};
    paintTrapSprings(canvas);
    outlined(canvas, ring(ellipse(trapCentre, radii.x, radii.y), 3.0f), lit(steel, {14, 18}, {50, 40}));
    // The teeth start slightly inside the ring, at radii 16.5 and 8.5, and end at about 11.9 and
    // 6.1, clear of the 6 by 3.5 plate in the middle.
    fill(canvas, teethAround(trapCentre, radii - Vec{1.5f, 1.5f}, 0.0f, 6.2832f, 16, 0.72f), shade(steel, 0.35f));
    outlined(canvas, ellipse(trapCentre, 6, 3.5f), lit(steelDark, {26, 25}, {38, 33}), 1.0f);
}

void paintTrapClosed(Canvas& canvas)
{
    const Vec archCentre = trapCentre + Vec{0, 4};
    const Vec radii = {14, 18};
    paintTrapSprings(canvas);
    const Shape upperHalf = halfPlane(archCentre, {0, 1});
    const Shape arch = intersect(ring(ellipse(archCentre, radii.x, radii.y), 4.0f), upperHalf);
    fill(canvas, intersect(ellipse(archCentre, radii.x - 1, radii.y - 1), upperHalf), withAlpha(ink, 0.75f));
    // With y pointing down, the angles from pi to two pi are the upper half, so the teeth hang
    // from the arch.
    fill(canvas, teethAround(archCentre, radii - Vec{2, 2}, 3.1416f, 6.2832f, 7, 0.62f), shade(steel, 0.35f));
    // The lower jaw's teeth point up between the upper ones: the jaws have snapped shut.
    for (int tooth = 0; tooth < 6; ++tooth) {
        // Six teeth 4 apart, at x 22 to 42, are centred on the arch. The bar painted next covers
        // their bases.
        const float x = archCentre.x - 10.0f + tooth * 4.0f;
        fill(canvas, polygon({{x - 1.6f, archCentre.y}, {x + 1.6f, archCentre.y}, {x, archCentre.y - 8.5f}}),
             shade(steel, 0.2f));
    }
    outlined(canvas, capsule(archCentre - Vec{12, 0}, archCentre + Vec{12, 0}, 1.6f), steel, 1.0f);
    outlined(canvas, arch, lit(steel, {18, 10}, {46, 34}));
    fill(canvas, intersect(ring(ellipse(archCentre, radii.x, radii.y), 0.8f), halfPlane(archCentre, {0, 1})),
         steelDark);
}

void paintGoal(Canvas& canvas) { paintGoalDoor(canvas, true); }

void paintGoalClosed(Canvas& canvas) { paintGoalDoor(canvas, false); }

void paintSpring(Canvas& canvas)
{
    groundShadow(canvas, {32, 37}, 14, 4);
    outlined(canvas, ellipse({32, 35}, 12, 4.5f), lit(steelDark, {22, 31}, {42, 39}));
    for (int coil = 0; coil < 4; ++coil) {
        // Coils stack upward from 31 to 15.4, each painted over the one below, and the last sits
        // under the rubber cap.
        const float y = 31.0f - coil * 5.2f;
        outlined(canvas, ring(ellipse({32, y}, 8.5f, 3), 2.2f), lit(steel, {24, y - 3}, {40, y + 3}), 1.0f);
    }
    fill(canvas, ellipse({32, 12}, 11, 4.2f), ink);
    outlined(canvas, ellipse({32, 11}, 11, 4.2f), shade(rubber, -0.35f), 1.2f);
    fill(canvas, ellipse({32, 9.5f}, 10, 3.5f), lit(rubber, {24, 6}, {40, 13}));
}

void paintLiftEmpty(Canvas& canvas) { paintLiftAt(canvas, 0.0f); }

void paintLiftLoaded(Canvas& canvas) { paintLiftAt(canvas, 17.0f); }

} // namespace assetgen

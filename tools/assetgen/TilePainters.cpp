#include "HexTile.h"
#include "Motifs.h"
#include "Palette.h"
#include "SpritePainters.h"

#include "view/AtlasCells.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {
const Bounds wholeCell = {0, 0, 64, 64};

// Side band lit from the left, top face lit from the top left.
void paintBlock(Canvas& canvas, Rgba topColour, Rgba sideColour, float sideDepth)
{
    fill(canvas, hex::side(sideDepth), linear({4, 0}, shade(sideColour, 0.12f), {60, 0}, shade(sideColour, -0.3f)));
    fill(canvas, hex::face(), lit(topColour, {12, 4}, {52, 50}, 0.16f));
}

void paintFlecks(Canvas& canvas, const Shape& area, Rgba colour, int count, float radius, std::uint32_t seed)
{
    for (const Vec p : scatter(area, wholeCell, count, seed, radius + 0.5f))
        fill(canvas, circle(p, radius), colour);
}

void paintGrassTufts(Canvas& canvas, std::uint32_t seed)
{
    for (const Vec p : scatter(hex::face(0.9f), wholeCell, 14, seed, 2.0f)) {
        const Rgba blade = withAlpha(grassDark, 0.8f);
        fill(canvas, capsule(p, p + Vec{-1.6f, -3.0f}, 0.45f), blade);
        fill(canvas, capsule(p, p + Vec{1.4f, -3.2f}, 0.45f), blade);
    }
    paintFlecks(canvas, hex::face(0.92f), withAlpha(shade(grass, 0.35f), 0.8f), 12, 0.8f, seed + 1);
}

// A strip of grass hanging over the edge of the side, so the top looks like turf.
void paintTurfLip(Canvas& canvas)
{
    fill(canvas, hex::side(2.2f), grassDark);
    fill(canvas, ring(hex::face(), 1.0f), withAlpha(grassDark, 0.55f));
}

void paintGroundTile(Canvas& canvas, Rgba topColour, Rgba sideColour, float sideDepth, std::uint32_t seed)
{
    paintBlock(canvas, topColour, sideColour, sideDepth);
    paintFlecks(canvas, hex::side(sideDepth), withAlpha(shade(sideColour, -0.35f), 0.8f), 10, 0.9f, seed);
    paintTurfLip(canvas);
    paintGrassTufts(canvas, seed + 2);
}

// Horizontal layers across the side of a plateau.
void paintStrata(Canvas& canvas, float sideDepth)
{
    for (float depth = 5.0f; depth < sideDepth - 1.0f; depth += 4.0f)
        fill(canvas, polyline({{hex::left, hex::lowerShoulder + depth}, {32, hex::bottom + depth},
                               {hex::right, hex::lowerShoulder + depth}}, 0.5f),
             withAlpha(stoneDark, 0.7f));
}

// An angular pebble: a few corners at uneven distances round the centre.
Shape jaggedStone(Vec centre, float radius, Xorshift& random)
{
    constexpr int corners = 6;
    std::vector<Vec> points;
    const float turn = random.range(0.0f, 1.0f);
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = (corner + turn) * 6.2831853f / corners;
        const float distance = radius * random.range(0.7f, 1.0f);
        points.push_back(centre + Vec{std::cos(angle) * distance, std::sin(angle) * distance * 0.75f});
    }
    return polygon(points);
}

void paintFloeBody(Canvas& canvas, float scale)
{
    fillSoft(canvas, moved(hex::face(scale), {1.5f, 3.0f}), withAlpha(waterDeep, 0.6f), 3.0f);
    fill(canvas, hex::side(3.0f, scale), iceShade);
    fill(canvas, hex::face(scale), lit(ice, {14, 6}, {50, 48}, 0.12f));
    fill(canvas, ring(hex::face(scale * 0.97f), 1.2f), withAlpha(iceShade, 0.8f));
    const Shape glint = intersect(hex::face(scale * 0.85f), unite(capsule({16, 24}, {30, 12}, 1.3f),
                                                                   capsule({22, 30}, {34, 20}, 0.8f)));
    fill(canvas, glint, withAlpha(white, 0.9f));
}
} // namespace

void paintNormalBase(Canvas& canvas) { paintGroundTile(canvas, grass, earth, 7.0f, 11); }

// The row in front hides a cell's side, so a plateau shows its height on top:
// sunlit, drier turf inside a rim of rock.
void paintRaisedBase(Canvas& canvas)
{
    constexpr float plateauDepth = 11.5f;
    paintGroundTile(canvas, highland, mix(earth, stone, 0.5f), plateauDepth, 23);
    paintStrata(canvas, plateauDepth);
    fill(canvas, ring(hex::face(0.97f), 1.6f), withAlpha(stoneDark, 0.75f));
}

void paintWaterBase(Canvas& canvas)
{
    paintBlock(canvas, water, waterDeep, 4.0f);
    for (const Vec p : scatter(hex::face(0.85f), wholeCell, 7, 31, 3.0f)) {
        const Shape arc = intersect(ring(ellipse(p, 4.5f, 1.6f), 0.9f), halfPlane(p, {0, 1}));
        fill(canvas, arc, withAlpha(foam, 0.6f));
    }
    fill(canvas, ring(hex::face(), 0.8f), withAlpha(waterDeep, 0.35f));
}

void paintBorderBase(Canvas& canvas)
{
    paintBlock(canvas, murk, shade(murk, -0.3f), 7.0f);
    Xorshift random(41);
    for (const Vec p : scatter(hex::face(0.92f), wholeCell, 11, 43, 2.0f)) {
        const float radius = random.range(4.0f, 6.5f);
        const Rgba rock = mix(stoneDark, murk, random.range(0.0f, 0.6f));
        const Shape pebble = jaggedStone(p, radius, random);
        fill(canvas, grow(pebble, 1.0f), withAlpha(ink, 0.7f));
        fill(canvas, pebble, litAround(rock, p, radius, 0.4f));
    }
    fill(canvas, ring(hex::face(), 1.0f), withAlpha(ink, 0.6f));
}

void paintHover(Canvas& canvas)
{
    fill(canvas, hex::face(0.95f), withAlpha(glow, 0.16f));
    fill(canvas, ring(hex::face(0.92f), 3.0f), withAlpha(glow, 0.85f));
    fill(canvas, ring(hex::face(0.92f), 1.0f), withAlpha(white, 0.9f));
}

void paintFloe(Canvas& canvas) { paintFloeBody(canvas, 0.86f); }

void paintCrackedFloe(Canvas& canvas)
{
    constexpr float scale = 0.72f;
    paintFloeBody(canvas, scale);
    const Rgba crack = rgb(44, 78, 122);
    const std::vector<std::vector<Vec>> cracks = {
        {{32, 26}, {26, 20}, {24, 14}, {20, 11}},
        {{32, 26}, {38, 28}, {41, 35}, {47, 37}},
        {{32, 26}, {30, 33}, {24, 37}},
        {{38, 28}, {44, 22}},
    };
    for (const auto& line : cracks) {
        fill(canvas, intersect(polyline(line, 0.8f), hex::face(scale)), crack);
        fill(canvas, intersect(moved(polyline(line, 0.4f), {0.9f, 0.9f}), hex::face(scale)), withAlpha(white, 0.8f));
    }
}

void paintSanctuary(Canvas& canvas)
{
    const Vec centre = hex::centre + Vec{0, 2};
    fillSoft(canvas, ellipse(centre, 24, 15), withAlpha(glow, 0.55f), 8.0f);
    outlined(canvas, ellipse(centre, 18, 10.5f), lit(ice, {16, 18}, {48, 38}, 0.15f));
    fill(canvas, ring(ellipse(centre, 14.5f, 8), 2.6f), lit(gold, {18, 20}, {46, 34}, 0.3f));
    fill(canvas, ellipse(centre, 9.5f, 4.8f), radial(centre, 10, white, glow));
    const Shape beam = intersect(roundedBox({32, 14}, {6, 14}, 3), ellipse(centre - Vec{0, 12}, 7, 26));
    fill(canvas, beam, linear({32, 26}, withAlpha(white, 0.75f), {32, 0}, withAlpha(glow, 0.0f)));
    for (const Vec p : std::vector<Vec>{{14, 12}, {50, 16}, {44, 4}, {20, 2}})
        fill(canvas, sparkle(p, 3.5f), withAlpha(white, 0.95f));
}

namespace {
// How far the face of high ground reaches down into the low cell in front of
// it, and the shade it casts below that: together they fill the upper third
// of the low cell, where what stands on it rarely covers them.
constexpr float cliffDepth = 13.0f;
constexpr float cliffShadeReach = 7.0f;
constexpr float cliffShadeAlpha = 0.5f;
constexpr float sideShadeWidth = 9.0f;

// A piece is painted in the units of the low cell it is drawn on, then moved
// into its own part of the sprite's cell.
void paintCliffPiece(Canvas& cell, CliffPiece piece, const std::function<void(Canvas&)>& paint)
{
    const CliffPieceArea& area = cliffPieceArea(piece);
    Canvas part(area.width, area.height, 1.0f,
                {static_cast<float>(area.drawnLeft), static_cast<float>(area.drawnTop)});
    paint(part);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            cell.blend(area.left + x, area.top + y, part.pixel(x, y), 1.0f);
}

// How far a point lies below the upper edge of the low cell that runs from
// its top corner to the shoulder at x = shoulderX.
float depthBelowEdge(Vec p, float shoulderX)
{
    const float along = (p.x - 32.0f) / (shoulderX - 32.0f);
    return p.y - (hex::top + along * (hex::upperShoulder - hex::top));
}

// The face of high ground under one upper edge of the low cell: turf hanging
// over its top, layered rock darkening downwards, a dark foot, then the shade
// it casts, all inside the low cell.
void paintCliffFace(Canvas& canvas, float shoulderX, Rgba rock)
{
    const Vec top = {32.0f, hex::top};
    const Vec shoulder = {shoulderX, hex::upperShoulder};
    const auto band = [&](float from, float to) {
        return polygon({top + Vec{0, from}, shoulder + Vec{0, from}, shoulder + Vec{0, to}, top + Vec{0, to}});
    };
    const Shape lowFace = grow(hex::face(), 0.5f);
    const Paint castShade = [=](Vec p) {
        const float fade = 1.0f - std::clamp((depthBelowEdge(p, shoulderX) - cliffDepth) / cliffShadeReach, 0.0f, 1.0f);
        return withAlpha(shadowTint, cliffShadeAlpha * fade * fade);
    };
    fill(canvas, intersect(band(cliffDepth - 0.5f, cliffDepth + cliffShadeReach), lowFace), castShade);
    const Paint face = [=](Vec p) {
        return shade(rock, -0.4f * std::clamp(depthBelowEdge(p, shoulderX) / cliffDepth, 0.0f, 1.0f));
    };
    fill(canvas, intersect(band(-1.0f, cliffDepth), lowFace), face);
    for (float depth = 4.5f; depth < cliffDepth - 1.5f; depth += 3.5f)
        fill(canvas, intersect(polyline({top + Vec{0, depth}, shoulder + Vec{0, depth}}, 0.45f), lowFace),
             withAlpha(stoneDark, 0.75f));
    fill(canvas, intersect(polyline({top + Vec{0, cliffDepth}, shoulder + Vec{0, cliffDepth}}, 0.7f), lowFace),
         withAlpha(ink, 0.55f));
    fill(canvas, intersect(band(-1.0f, 2.0f), lowFace), shade(highland, -0.45f));
}

// High ground beside the low cell in its own row darkens the low cell along
// the side they share, at x = edgeX.
void paintSideShade(Canvas& canvas, float edgeX, float alpha)
{
    const Paint sideShade = [=](Vec p) {
        const float fade = 1.0f - std::clamp(std::fabs(p.x - edgeX) / sideShadeWidth, 0.0f, 1.0f);
        return withAlpha(shadowTint, alpha * fade * fade);
    };
    fill(canvas, hex::face(), sideShade);
}
} // namespace

// Light comes from the top left: the face under the low cell's upper right
// edge looks that way and is lit, the one under its upper left edge is not.
void paintCliff(Canvas& canvas)
{
    const Rgba rock = mix(earth, stone, 0.45f);
    paintCliffPiece(canvas, CliffPiece::UnderUpLeft, [&](Canvas& part) { paintCliffFace(part, hex::left, shade(rock, -0.35f)); });
    paintCliffPiece(canvas, CliffPiece::UnderUpRight, [&](Canvas& part) { paintCliffFace(part, hex::right, shade(rock, -0.08f)); });
    paintCliffPiece(canvas, CliffPiece::BesideLeft, [](Canvas& part) { paintSideShade(part, hex::left, 0.6f); });
    paintCliffPiece(canvas, CliffPiece::BesideRight, [](Canvas& part) { paintSideShade(part, hex::right, 0.4f); });
}

void paintPlank(Canvas& canvas)
{
    const float rows[] = {16.0f, 26.0f, 36.0f};
    for (const float y : rows)
        fillSoft(canvas, roundedBox({33, y + 3}, {28, 4}, 2), withAlpha(waterDeep, 0.5f), 3.0f);
    std::uint32_t seed = 51;
    for (const float y : rows)
        paintBoard(canvas, {32, y}, {28, 4.3f}, 0.0f, seed++);
}

} // namespace assetgen

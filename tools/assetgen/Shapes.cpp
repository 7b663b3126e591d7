/*
 * Builds pictures from small functions that are composed first and evaluated later. A basic shape
 * returns a closure giving a signed distance, the combining calls wrap such closures in new ones,
 * and a paint closure gives the colour at a point. Closures keep their operands by value, so they
 * outlive the arguments they were built from. Drawing starts only in the fill functions, which
 * walk the pixels, ask the shape for a distance, turn it into coverage and blend the colour in.
 * Each fill goes over what is already on the canvas, so call order decides what ends up on top.
 */
#include "Shapes.h"

#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {
// Projects p onto the line and clamps the position to the segment, so points past an end measure
// to that end. For a = (0,0), b = (10,0), p = (13,4), h is 1.3 clamped to 1 and the result is 5. A
// segment of zero length counts as the point a.
float segmentDistance(Vec p, Vec a, Vec b)
{
    const Vec pa = p - a;
    const Vec ba = b - a;
    const float lengthSquared = dot(ba, ba);
    const float h = lengthSquared > 0 ? std::clamp(dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h);
}
} // namespace

Shape circle(Vec centre, float radius)
{
    return [=](Vec p) { return length(p - centre) - radius; };
}

Shape ellipse(Vec centre, float radiusX, float radiusY)
{
    // Close approximation of the true distance; exact enough for a one pixel edge.
    return [=](Vec p) {
        const Vec q = p - centre;
        const float k0 = length({q.x / radiusX, q.y / radiusY});
        const float k1 = length({q.x / (radiusX * radiusX), q.y / (radiusY * radiusY)});
        // At the centre k0 and k1 both reach zero and the quotient would be undefined, so the
        // depth there is given directly as the shorter radius.
        if (k1 < 1e-6f)
            return -std::min(radiusX, radiusY);
        return k0 * (k0 - 1.0f) / k1;
    };
}

// Takes the distance to the nearest edge and finds the sign by counting crossings, so corners may
// run in either direction. The list must not be empty.
Shape polygon(std::vector<Vec> corners)
{
    return [corners = std::move(corners)](Vec p) {
        float nearest = length(p - corners[0]);
        float sign = 1.0f;
        // j trails i by one and starts at the last corner, which brings in the closing edge.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec edge = corners[j] - corners[i];
            const Vec toPoint = p - corners[i];
            nearest = std::min(nearest, segmentDistance(p, corners[i], corners[j]));
            // One comparison includes equality and the other does not, so a corner level with p is
            // not counted for both edges passing through it. An odd number of crossings leaves the
            // sign negative, meaning inside.
            const bool above = p.y >= corners[i].y;
            const bool below = p.y < corners[j].y;
            const bool left = edge.x * toPoint.y > edge.y * toPoint.x;
            if ((above && below && left) || (!above && !below && !left))
                sign = -sign;
        }
        return sign * nearest;
    };
}

Shape capsule(Vec from, Vec to, float radius)
{
    return [=](Vec p) { return segmentDistance(p, from, to) - radius; };
}

// Needs at least one point; a single point gives a disc of the given radius.
Shape polyline(std::vector<Vec> points, float radius)
{
    return [points = std::move(points), radius](Vec p) {
        float nearest = length(p - points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, segmentDistance(p, points[i - 1], points[i]));
        return nearest - radius;
    };
}

Shape roundedBox(Vec centre, Vec halfSize, float cornerRadius)
{
    return [=](Vec p) {
        // Folds the plane into one quadrant and measures from the box shrunk by the corner radius.
        // With half size (10,6), radius 2 and p at (11,8) from the centre, q is (3,4) and the
        // result 5 - 2 = 3.
        const Vec q = {std::fabs(p.x - centre.x) - halfSize.x + cornerRadius,
                       std::fabs(p.y - centre.y) - halfSize.y + cornerRadius};
        const float outside = length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
        // The middle term counts only inside the shrunk box, where outside is zero; without it the
        // depth would stop at -cornerRadius.
        return outside + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Shape halfPlane(Vec point, Vec outwardNormal)
{
    // Unit length makes the dot product a real distance, so outwardNormal must not be zero.
    const Vec normal = outwardNormal * (1.0f / length(outwardNormal));
    return [=](Vec p) { return dot(p - point, normal); };
}

Shape unite(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::min(a(p), b(p)); };
}

// The list must not be empty, since the first shape seeds the minimum.
Shape uniteAll(std::vector<Shape> shapes)
{
    return [shapes = std::move(shapes)](Vec p) {
        float nearest = shapes.front()(p);
        for (const Shape& shape : shapes)
            nearest = std::min(nearest, shape(p));
        return nearest;
    };
}

Shape intersect(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), b(p)); };
}

// Negating cut swaps its inside and outside, so this intersects from with everything outside cut.
Shape subtract(Shape from, Shape cut)
{
    return [from = std::move(from), cut = std::move(cut)](Vec p) { return std::max(from(p), -cut(p)); };
}

Shape grow(Shape shape, float amount)
{
    return [shape = std::move(shape), amount](Vec p) { return shape(p) - amount; };
}

// The band is centred on the old edge: a thickness of 4 reaches 2 inwards and 2 outwards.
Shape ring(Shape shape, float thickness)
{
    return [shape = std::move(shape), thickness](Vec p) { return std::fabs(shape(p)) - thickness * 0.5f; };
}

// Moves the sampled point the opposite way instead of the shape; turned and squashed invert their
// transforms likewise.
Shape moved(Shape shape, Vec offset)
{
    return [shape = std::move(shape), offset](Vec p) { return shape(p - offset); };
}

Shape turned(Shape shape, Vec pivot, float angle)
{
    return [shape = std::move(shape), pivot, angle](Vec p) { return shape(pivot + rotate(p - pivot, -angle)); };
}

Shape squashed(Shape shape, float pivotY, float factorY)
{
    // Dividing the distance keeps it roughly in screen pixels after the stretch.
    return [shape = std::move(shape), pivotY, factorY](Vec p) {
        // With pivotY 40 and factorY 0.5, y = 45 looks up y = 50, so a detail 10 from the line
        // lands 5 from it. factorY must not be zero.
        return shape({p.x, pivotY + (p.y - pivotY) / factorY}) * std::min(1.0f, factorY);
    };
}

Paint solid(Rgba colour)
{
    return [=](Vec) { return colour; };
}

Paint linear(Vec from, Rgba fromColour, Vec to, Rgba toColour)
{
    const Vec axis = to - from;
    // The lower limit avoids dividing by zero when both ends coincide.
    const float lengthSquared = std::max(dot(axis, axis), 1e-6f);
    return [=](Vec p) { return mix(fromColour, toColour, dot(p - from, axis) / lengthSquared); };
}

Paint radial(Vec centre, float radius, Rgba inner, Rgba outer)
{
    return [=](Vec p) { return mix(inner, outer, length(p - centre) / radius); };
}

Paint lit(Rgba base, Vec from, Vec to, float strength)
{
    return linear(from, shade(base, strength), to, shade(base, -strength));
}

Paint litAround(Rgba base, Vec centre, float reach, float strength)
{
    return lit(base, centre - Vec{reach, reach}, centre + Vec{reach, reach}, strength);
}

namespace {
// Coverage is one half on the edge and full from half a pixel inside. At scale 2, a distance of
// 0.1 units is 0.2 pixels and gives 0.3. The right and bottom limits are exclusive.
void fillPixels(Canvas& canvas, const Shape& shape, const Paint& paint, Bounds pixels)
{
    for (int y = pixels.top; y < pixels.bottom; ++y)
        for (int x = pixels.left; x < pixels.right; ++x) {
            const Vec centre = canvas.unitsAt(x, y);
            // Distances are in painter units; scaled to pixels the edge stays
            // one pixel soft at any size.
            const float coverage = std::clamp(0.5f - shape(centre) * canvas.scale(), 0.0f, 1.0f);
            if (coverage > 0.0f)
                canvas.blend(x, y, paint(centre), coverage);
        }
}
} // namespace

// Any part of the shape beyond bounds is cut off, so bounds must leave room for the soft edge too.
void fillWithin(Canvas& canvas, const Shape& shape, const Paint& paint, Bounds bounds)
{
    fillPixels(canvas, shape, paint, canvas.pixelsCovering(bounds));
}

void fill(Canvas& canvas, const Shape& shape, const Paint& paint)
{
    fillPixels(canvas, shape, paint, {0, 0, canvas.width(), canvas.height()});
}

void fill(Canvas& canvas, const Shape& shape, Rgba colour) { fill(canvas, shape, solid(colour)); }

// Unlike fill, softness is in painter units, so the blur grows with the canvas. It is centred on
// the edge: softness 5 fades from 2.5 inside to 2.5 outside, eased at both ends.
void fillSoft(Canvas& canvas, const Shape& shape, Rgba colour, float softness)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const float t = std::clamp(0.5f - shape(canvas.unitsAt(x, y)) / softness, 0.0f, 1.0f);
            canvas.blend(x, y, colour, t * t * (3.0f - 2.0f * t));
        }
}

void outlined(Canvas& canvas, const Shape& shape, const Paint& paint, float width)
{
    // The grown ink copy goes first; the shape then covers its middle and leaves a rim of the
    // given width.
    fill(canvas, grow(shape, width), ink);
    fill(canvas, shape, paint);
}

void outlined(Canvas& canvas, const Shape& shape, Rgba colour, float width)
{
    outlined(canvas, shape, solid(colour), width);
}

void groundShadow(Canvas& canvas, Vec centre, float radiusX, float radiusY)
{
    fillSoft(canvas, ellipse(centre, radiusX, radiusY), shadowTint, 5.0f);
}

// Draws random points in bounds and keeps those deeper than margin. The result may hold fewer than
// count points, for example when the area fills little of bounds.
std::vector<Vec> scatter(const Shape& area, Bounds bounds, int count, std::uint32_t seed, float margin)
{
    Xorshift random(seed);
    std::vector<Vec> points;
    // Bounded tries so a tiny area cannot loop forever.
    for (int tries = 0; tries < count * 50 && static_cast<int>(points.size()) < count; ++tries) {
        // Braces fix the evaluation order, x before y, which keeps the points the same for a given
        // seed.
        const Vec p = {random.range(static_cast<float>(bounds.left), static_cast<float>(bounds.right)),
                       random.range(static_cast<float>(bounds.top), static_cast<float>(bounds.bottom))};
        if (area(p) < -margin)
            points.push_back(p);
    }
    return points;
}

} // namespace assetgen

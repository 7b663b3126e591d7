#pragma once

#include "Canvas.h"

#include <functional>
#include <vector>

namespace assetgen {

// A shape is a signed distance in pixels: negative inside, positive outside.
// Evaluating it at pixel centres gives anti-aliased edges and free outlines.
using Shape = std::function<float(Vec)>;
// A paint gives the colour at a point, so gradients and flat fills share one path.
using Paint = std::function<Rgba(Vec)>;

Shape circle(Vec centre, float radius);
Shape ellipse(Vec centre, float radiusX, float radiusY);
Shape polygon(std::vector<Vec> corners);
Shape capsule(Vec from, Vec to, float radius);
Shape polyline(std::vector<Vec> points, float radius);
Shape roundedBox(Vec centre, Vec halfSize, float cornerRadius);
// Everything on the side of the line through point that normal points away from.
Shape halfPlane(Vec point, Vec outwardNormal);

Shape unite(Shape a, Shape b);
Shape uniteAll(std::vector<Shape> shapes);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
Shape grow(Shape shape, float amount);
Shape ring(Shape shape, float thickness);
Shape moved(Shape shape, Vec offset);
// Turns the shape by angle (radians, clockwise on screen) around pivot.
Shape turned(Shape shape, Vec pivot, float angle);
// Stretches the shape vertically around a line, e.g. to tilt it onto the ground.
Shape squashed(Shape shape, float pivotY, float factorY);

Paint solid(Rgba colour);
Paint linear(Vec from, Rgba fromColour, Vec to, Rgba toColour);
Paint radial(Vec centre, float radius, Rgba inner, Rgba outer);
// Light from the top left: lighter at from, darker at to.
Paint lit(Rgba base, Vec from, Vec to, float strength = 0.3f);
// The same light across a square of half-size reach around centre.
Paint litAround(Rgba base, Vec centre, float reach, float strength = 0.3f);

void fill(Canvas& canvas, const Shape& shape, const Paint& paint);
void fill(Canvas& canvas, const Shape& shape, Rgba colour);
// Paints only the pixels covering bounds, given in painter units.
void fillWithin(Canvas& canvas, const Shape& shape, const Paint& paint, Bounds bounds);
// Wide soft edge for shadows and glows.
void fillSoft(Canvas& canvas, const Shape& shape, Rgba colour, float softness);
// The shape with a dark rim around it, as every object gets for readability.
void outlined(Canvas& canvas, const Shape& shape, const Paint& paint, float width = 1.3f);
void outlined(Canvas& canvas, const Shape& shape, Rgba colour, float width = 1.3f);
// Soft ground shadow under a standing object.
void groundShadow(Canvas& canvas, Vec centre, float radiusX, float radiusY);

// Deterministic points scattered inside a shape, keeping margin from its edge.
std::vector<Vec> scatter(const Shape& area, Bounds bounds, int count, std::uint32_t seed, float margin);

} // namespace assetgen

#pragma once

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <vector>

namespace assetgen {

struct Vec {
    float x, y;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
float length(Vec v);
Vec rotate(Vec v, float radians);

// Straight (not premultiplied) colour, every channel in 0..1.
struct Rgba {
    float r, g, b, a;
};

Rgba rgb(int red, int green, int blue, float alpha = 1.0f);
Rgba mix(Rgba from, Rgba to, float t);
// Positive amounts blend towards white, negative towards black.
Rgba shade(Rgba colour, float amount);
Rgba withAlpha(Rgba colour, float alpha);

struct Bounds {
    int left, top, right, bottom; // right and bottom exclusive
};

// A small float RGBA surface we paint on; converted to 8 bits only at the end
// so repeated blending does not band.
//
// Painters work in units of the 64 x 64 atlas cell. Pixel (x, y) shows the
// units from origin + (x, y) / scale, so the painter of an atlas cell (scale
// 1) also paints a sharp picture of any larger size.
class Canvas {
public:
    Canvas(int width, int height, float scale = 1.0f, Vec origin = {0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels per painter unit.
    float scale() const { return scale_; }
    // The point in painter units at the centre of pixel (x, y).
    Vec unitsAt(int x, int y) const { return {origin_.x + (x + 0.5f) / scale_, origin_.y + (y + 0.5f) / scale_}; }
    // The pixels of this canvas that cover an area given in painter units.
    Bounds pixelsCovering(Bounds units) const;

    // Source-over blend of colour at the given coverage (0..1).
    void blend(int x, int y, Rgba colour, float coverage);
    Rgba pixel(int x, int y) const;

    sf::Image toImage() const;
    void pasteInto(sf::Image& target, int left, int top) const;

private:
    int width_;
    int height_;
    float scale_;
    Vec origin_;
    std::vector<Rgba> pixels_;
};

// Deterministic noise source; the fixed seeds make every run identical.
class Xorshift {
public:
    explicit Xorshift(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    // Uniform in [low, high).
    float range(float low, float high) { return low + (high - low) * unit(); }

private:
    std::uint32_t state_;
};

} // namespace assetgen

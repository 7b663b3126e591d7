/*
 * Implements the float colour maths and the canvas the painters draw on. Painters ask
 * pixelsCovering which pixels to visit and mix colours in with blend, which keeps the surface in
 * straight alpha. Rounding to bytes waits until toImage or pasteInto copies the finished pixels
 * out.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

float length(Vec v) { return std::sqrt(dot(v, v)); }

// With y pointing down, a positive angle turns clockwise on screen: a quarter turn takes (1, 0) to
// (0, 1).
Vec rotate(Vec v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The colours run from 0 to 255, but alpha is already in 0..1.
Rgba rgb(int red, int green, int blue, float alpha)
{
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha};
}

Rgba mix(Rgba from, Rgba to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba shade(Rgba colour, float amount)
{
    // The target shares the colour's alpha, so shading leaves transparency alone; -0.25 keeps
    // three quarters of each colour channel.
    const Rgba target = amount > 0 ? Rgba{1, 1, 1, colour.a} : Rgba{0, 0, 0, colour.a};
    return mix(colour, target, std::fabs(amount));
}

Rgba withAlpha(Rgba colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

Canvas::Canvas(int width, int height, float scale, Vec origin)
    : width_(width), height_(height), scale_(scale), origin_(origin),
      pixels_(static_cast<std::size_t>(width * height), Rgba{0, 0, 0, 0})
{
}

Bounds Canvas::pixelsCovering(Bounds units) const
{
    const auto pixel = [&](int unit, float origin, bool roundUp, int limit) {
        // Left and top round down, right and bottom round up, so partly covered pixels are
        // included. At scale 1.5 and origin 0, units 1 to 3 become 1.5 to 4.5, hence pixels 1 up
        // to but not including 5.
        const float exact = (static_cast<float>(unit) - origin) * scale_;
        const int rounded = static_cast<int>(roundUp ? std::ceil(exact) : std::floor(exact));
        // An area wholly off the canvas collapses to an empty range.
        return std::clamp(rounded, 0, limit);
    };
    return {pixel(units.left, origin_.x, false, width_), pixel(units.top, origin_.y, false, height_),
            pixel(units.right, origin_.x, true, width_), pixel(units.bottom, origin_.y, true, height_)};
}

void Canvas::blend(int x, int y, Rgba colour, float coverage)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const float sourceAlpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    // Leaving here also keeps outAlpha above zero for the division below.
    if (sourceAlpha <= 0.0f)
        return;
    Rgba& destination = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float keptAlpha = destination.a * (1.0f - sourceAlpha);
    const float outAlpha = sourceAlpha + keptAlpha;
    // Dividing by outAlpha returns to straight colour. Half-transparent white over opaque black
    // gives (1 * 0.5 + 0 * 0.5) / 1 = 0.5; over an empty pixel the source colour stays as it is.
    auto channel = [&](float source, float dest) { return (source * sourceAlpha + dest * keptAlpha) / outAlpha; };
    destination = {channel(colour.r, destination.r), channel(colour.g, destination.g),
                   channel(colour.b, destination.b), outAlpha};
}

// Unlike blend, this does not check its coordinates, so they must lie inside the canvas.
Rgba Canvas::pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

namespace {
sf::Uint8 toByte(float channel)
{
    // Rounds to the nearest byte: 0.5 * 255 = 127.5 becomes 128.
    return static_cast<sf::Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

sf::Color toColor(Rgba colour)
{
    // Fully transparent pixels are stored as zero so empty areas compress and compare cleanly.
    if (toByte(colour.a) == 0)
        return sf::Color::Transparent;
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}
} // namespace

sf::Image Canvas::toImage() const
{
    sf::Image image;
    image.create(static_cast<unsigned>(width_), static_cast<unsigned>(height_), sf::Color::Transparent);
    pasteInto(image, 0, 0);
    return image;
}

// Replaces the target's pixels, alpha included, instead of blending; the whole canvas must fit
// inside the target at this offset.
void Canvas::pasteInto(sf::Image& target, int left, int top) const
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            target.setPixel(static_cast<unsigned>(left + x), static_cast<unsigned>(top + y), toColor(pixel(x, y)));
}

} // namespace assetgen

// Counts the pixels of one colour in a rectangle of the X screen, for the
// end-to-end tests that look at what the real game shows:
//   screen_colour RED GREEN BLUE X Y WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Extracts one colour channel by shifting it down until the mask's lowest set bit is bit 0: pixel
// 0x123456 with mask 0xFF0000 gives 0x12. The result has the channel's own width, so a 5-bit
// channel yields 0 to 31 and the colour arguments must use that scale. A zero mask gives 0 and
// ends the loop at once.
unsigned long component(unsigned long pixel, unsigned long mask)
{
    unsigned long value = pixel & mask;
    for (; mask != 0 && (mask & 1) == 0; mask >>= 1)
        value >>= 1;
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: screen_colour RED GREEN BLUE X Y WIDTH HEIGHT\n");
        return 2;
    }
    // In argument order: red, green, blue, x, y, width, height. strtol turns text without a
    // leading number into 0.
    long values[7];
    for (int i = 0; i < 7; ++i)
        values[i] = std::strtol(argv[i + 1], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), static_cast<int>(values[3]),
                              static_cast<int>(values[4]), static_cast<unsigned>(values[5]),
                              static_cast<unsigned>(values[6]), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "the rectangle is not on the screen\n");
        XCloseDisplay(display);
        return 2;
    }
    long count = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The whole comparison is 0 or 1, so a pixel adds one only when all three channels
            // match exactly.
            count += component(pixel, image->red_mask) == static_cast<unsigned long>(values[0]) &&
                     component(pixel, image->green_mask) == static_cast<unsigned long>(values[1]) &&
                     component(pixel, image->blue_mask) == static_cast<unsigned long>(values[2]);
        }
    }
    // Standard output carries nothing but the number, so a caller can parse it. A count of zero
    // still exits with 0; status 2 is kept for failures.
    std::printf("%ld\n", count);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

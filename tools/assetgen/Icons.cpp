/*
 * Paints the logo, close cross, search icon and desktop icon, each on its own canvas that is
 * returned as an image. Shapes are filled back to front, so the order of the calls is part of the
 * picture. The logo's word comes from a table of block letters and is painted block by block in
 * three passes. The desktop icon reuses the tile and player painters, enlarged through the canvas
 * scale.
 */
#include "AssetGenerator.h"
#include "Motifs.h"
#include "Palette.h"
#include "SpritePainters.h"

#include <array>
#include <string_view>

namespace assetgen {

namespace {
// Blocky 5 x 7 letters of the maker's name; no font file is needed at build time.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;

// Rows run from top to bottom, and each must hold glyphWidth characters because forEachBlock reads
// that many. Only an X is filled.
struct Glyph {
    char letter;
    std::array<const char*, glyphHeight> rows;
};

constexpr std::array<Glyph, 6> glyphs = {{
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
    {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
}};

// The match is exact, so lower case is not found. A letter missing from the table comes out as L,
// the first entry.
const Glyph& glyphFor(char letter)
{
    for (const Glyph& glyph : glyphs)
        if (glyph.letter == letter)
            return glyph;
    return glyphs.front();
}

// Calls visit with the centre of every filled block of the word.
template <typename Visit>
void forEachBlock(std::string_view word, Vec topLeft, float block, Visit visit)
{
    for (std::size_t index = 0; index < word.size(); ++index) {
        const Glyph& glyph = glyphFor(word[index]);
        // Five blocks plus one empty block per letter: at 13 px a block, letters start 78 px apart
        // and the last A of LUMBRA begins at 252 + 390 = 642.
        const float left = topLeft.x + static_cast<float>(index) * (glyphWidth + 1) * block;
        for (int row = 0; row < glyphHeight; ++row)
            for (int column = 0; column < glyphWidth; ++column)
                if (glyph.rows[static_cast<std::size_t>(row)][column] == 'X')
                    visit(Vec{left + (column + 0.5f) * block, topLeft.y + (row + 0.5f) * block});
    }
}

void paintWord(Canvas& canvas, std::string_view word, Vec topLeft, float block)
{
    // Blocks overlap a little so each letter reads as one solid piece.
    const Vec half = {block * 0.5f + 0.5f, block * 0.5f + 0.5f};
    // Only the pixels near a block can be touched by it; skipping the rest keeps the logo fast.
    const auto around = [&](Vec centre) {
        // A block reaches 6.5 + 0.5 + 2.5 = 9.5 px from its centre in the widest passes, within
        // the 13 px allowed here. A larger extra could be cut off at these bounds.
        return Bounds{static_cast<int>(centre.x - block), static_cast<int>(centre.y - block),
                      static_cast<int>(centre.x + block) + 1, static_cast<int>(centre.y + block) + 1};
    };
    // Each pass covers the whole word before the next begins, so no shadow or rim lands on a
    // neighbouring letter's face.
    const auto paintBlocks = [&](Vec offset, float extra, const Paint& paint) {
        forEachBlock(word, topLeft + offset, block, [&](Vec centre) {
            fillWithin(canvas, roundedBox(centre, half + Vec{extra, extra}, 1.5f + extra), paint, around(centre));
        });
    };
    const float textBottom = topLeft.y + glyphHeight * block;
    paintBlocks({block * 0.35f, block * 0.45f}, 2.5f, solid(withAlpha(ink, 0.55f)));
    paintBlocks({0, 0}, 2.5f, solid(rgb(70, 30, 10)));
    paintBlocks({0, 0}, 0.0f, linear(topLeft, shade(gold, 0.6f), {topLeft.x, textBottom}, rgb(226, 110, 36)));
}

// Half light, half shade: a sun eclipsed into a crescent.
void paintEmblem(Canvas& canvas, Vec centre, float radius, const Paint& background)
{
    fillSoft(canvas, circle(centre, radius * 1.05f), withAlpha(gold, 0.45f), radius * 0.5f);
    fill(canvas, circle(centre, radius), radial(centre - Vec{radius * 0.3f, radius * 0.3f}, radius * 1.4f, white, rgb(240, 140, 40)));
    // The crescent is what this second disc leaves uncovered. Its paint must match what lies
    // behind the emblem, or the disc itself would show.
    fill(canvas, circle(centre + Vec{radius * 0.42f, -radius * 0.18f}, radius * 0.82f), background);
    for (const Vec offset : std::vector<Vec>{{0.55f, 0.55f}, {0.9f, -0.7f}, {0.25f, 0.95f}})
        fill(canvas, sparkle(centre + offset * radius, radius * 0.12f), white);
}
} // namespace

sf::Image paintLogo()
{
    constexpr int width = 768;
    constexpr int height = 256;
    Canvas canvas(width, height);
    const Paint night = linear({0, 0}, rgb(34, 40, 72), {0, height}, rgb(20, 20, 40));
    const Shape plate = roundedBox({width * 0.5f, height * 0.5f}, {width * 0.5f - 4, height * 0.5f - 4}, 40);
    fill(canvas, plate, night);
    fill(canvas, ring(grow(plate, -10), 2.5f), withAlpha(gold, 0.55f));
    paintEmblem(canvas, {140, 128}, 70, night);
    constexpr float block = 13.0f;
    paintWord(canvas, "LUMBRA", {252, 128 - glyphHeight * block * 0.5f}, block);
    // Six letters of five blocks and five gaps make 35 blocks, 455 px, so the line ends with the
    // last letter at x 707. Another word length needs another factor.
    fill(canvas, capsule({252, 196}, {252 + 35 * block, 196}, 1.5f), withAlpha(gold, 0.7f));
    return canvas.toImage();
}

sf::Image paintCloseCross()
{
    Canvas canvas(64, 64);
    const Shape tile = roundedBox({32, 32}, {28, 28}, 11);
    outlined(canvas, tile, lit(rgb(214, 56, 48), {6, 6}, {58, 58}, 0.25f), 2.0f);
    fill(canvas, intersect(grow(tile, -3), halfPlane({0, 24}, {0, 1})), withAlpha(white, 0.16f));
    const Shape cross = unite(capsule({21, 21}, {43, 43}, 5), capsule({43, 21}, {21, 43}, 5));
    fill(canvas, moved(cross, {1.5f, 2}), withAlpha(ink, 0.45f));
    fill(canvas, cross, white);
    return canvas.toImage();
}

sf::Image paintSearchIcon()
{
    Canvas canvas(64, 64);
    const Vec lens = {26, 26};
    // The handle starts about 18 px from the lens centre, on the rim's circle, and is painted
    // first so the rim covers the joint.
    outlined(canvas, capsule({39, 39}, {55, 55}, 5.5f), lit(woodDark, {39, 39}, {55, 55}, 0.35f), 2.0f);
    fill(canvas, circle(lens, 17), withAlpha(rgb(170, 220, 250), 0.55f));
    fill(canvas, intersect(ring(circle(lens, 11), 3), halfPlane(lens, {1, 1})), withAlpha(white, 0.8f));
    outlined(canvas, ring(circle(lens, 18), 6), lit(steel, {8, 8}, {44, 44}, 0.35f), 2.0f);
    return canvas.toImage();
}

sf::Image paintDesktopIcon()
{
    // The atlas's own tile and figure, painted at about four times the cell's
    // size and centred, so the menu shows the game as it looks.
    constexpr int size = 256;
    constexpr float scale = 3.75f;
    const Vec middleOfPicture = {32.0f, 29.5f};
    // Half the picture in cell units: 128 / 3.75 is about 34.1, so the view reaches slightly past
    // the 64-unit cell on the left and right.
    const float halfView = size * 0.5f / scale;
    Canvas canvas(size, size, scale, middleOfPicture - Vec{halfView, halfView});
    paintNormalBase(canvas);
    paintPlayer(canvas);
    return canvas.toImage();
}

} // namespace assetgen

#include "base/LayoutScale.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/OnDisplay.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

// A part of a cell in its own 64 units.
using Region = std::function<bool(float x, float y)>;

// The band 3 to 10 units under one upper edge of a cell, away from its ends.
Region underUpperEdge(bool left)
{
    return [left](float x, float y) {
        const float fromCorner = left ? 32.0f - x : x - 32.0f;
        const float edgeY = fromCorner * 16.0f / 28.0f;
        return fromCorner > 5 && fromCorner < 23 && y > edgeY + 3 && y < edgeY + 10;
    };
}

// A strip 5 units wide along one side, between its shoulders.
Region alongSide(bool left)
{
    return [left](float x, float y) { return (left ? x > 4 && x < 9 : x > 55 && x < 60) && y > 20 && y < 32; };
}

// The middle of the top face, where a cell's own colour shows.
bool faceMiddle(float x, float y) { return x > 18 && x < 46 && y > 18 && y < 36; }

// Ground everywhere, one raised cell of the same ground at (10, 10) on an
// even row: its lower neighbours are (9, 11) and (10, 11), its neighbours in
// the row (9, 10) and (11, 10). (20, 16) lies far from it.
class HeightCuePixels : public WithPictures<GameHarness> {
protected:
    void prepareLevelFolder() override { writeLevel("1", LevelBytes("00c").set(10, 10, "10c").set(17, 12, "00b")); }

    void SetUp() override
    {
        GameHarness::SetUp();
        game->ui.screen = Play;
        // The pointer off the field, so the highlight stays away.
        passAt(5, 5);
        frame = drawnFrame();
    }

    // The brightness (Rec. 709 luma, 0..255) of the frame averaged over a
    // region of a cell.
    double meanLuma(Cell cell, const Region& region) const
    {
        const sf::Vector2f origin = pixelPosition(game->layout, cell);
        const float unitX = game->layout.tileWidth / 64.0f;
        const float unitY = game->layout.tileHeight / 64.0f;
        double total = 0.0;
        int count = 0;
        for (int y = 0; y < static_cast<int>(game->layout.tileHeight); ++y)
            for (int x = 0; x < static_cast<int>(game->layout.tileWidth); ++x) {
                if (!region((static_cast<float>(x) + 0.5f) / unitX, (static_cast<float>(y) + 0.5f) / unitY))
                    continue;
                const sf::Color c = frame.getPixel(static_cast<unsigned>(origin.x) + static_cast<unsigned>(x),
                                                   static_cast<unsigned>(origin.y) + static_cast<unsigned>(y));
                total += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
                ++count;
            }
        EXPECT_GE(count, 20) << "too few pixels to measure";
        return count ? total / count : 0.0;
    }

    // The measure: brightness differences in luma (0..255). A cliff face
    // must differ by at least 40 from the raised surface and from the low
    // one, measured where it shows against the same pixels of a low cell far
    // from any height; a shade must darken those pixels by at least 12.
    void expectCuesRead()
    {
        const Cell high = {10, 10};
        const Cell far = {20, 16};
        const double raised = meanLuma(high, faceMiddle);
        struct Cue {
            const char* name;
            Cell low;
            Region region;
            bool cliff;
        };
        const Cue cues[] = {
            {"cliff under the upper left edge", {10, 11}, underUpperEdge(true), true},
            {"cliff under the upper right edge", {9, 11}, underUpperEdge(false), true},
            {"shade along the left side", {11, 10}, alongSide(true), false},
            {"shade along the right side", {9, 10}, alongSide(false), false},
        };
        for (const Cue& cue : cues) {
            const double shown = meanLuma(cue.low, cue.region);
            const double plain = meanLuma(far, cue.region);
            if (cue.cliff) {
                EXPECT_GE(std::fabs(shown - plain), 40.0) << cue.name << ": " << shown << " on low ground " << plain;
                EXPECT_GE(std::fabs(shown - raised), 40.0) << cue.name << ": " << shown << " raised " << raised;
            } else {
                EXPECT_GE(plain - shown, 12.0) << cue.name << ": " << shown << " on low ground " << plain;
            }
        }
        // Away from high ground nothing is drawn: the far cell's edge looks
        // like the middle of low ground.
        EXPECT_LT(std::fabs(meanLuma(far, underUpperEdge(true)) - meanLuma(far, faceMiddle)), 20.0);
    }

    sf::Image frame;
};

using Desktop1280x720HeightCuePixels = HeightCuePixels;

} // namespace

TEST_F(HeightCuePixels, CliffsAndShadesStandApartFromBothSurfaces) { expectCuesRead(); }

TEST_F(Desktop1280x720HeightCuePixels, CliffsAndShadesStandApartFromBothSurfaces) { expectCuesRead(); }

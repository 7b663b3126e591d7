/*
 * Builds the top face and the visible front edge of a hexagonal tile as polygons, both from one
 * list of scaled corners.
 */
#include "HexTile.h"

namespace assetgen::hex {

namespace {
std::vector<Vec> faceCorners(float scale)
{
    const std::vector<Vec> corners = {{32, top}, {right, upperShoulder}, {right, lowerShoulder},
                                      {32, bottom}, {left, lowerShoulder}, {left, upperShoulder}};
    std::vector<Vec> scaled;
    for (const Vec corner : corners)
        scaled.push_back(centre + (corner - centre) * scale);
    return scaled;
}
} // namespace

Shape face(float scale) { return polygon(faceCorners(scale)); }

Shape side(float depth, float scale)
{
    // Indices 2, 3 and 4 are the lower corners, so faceCorners must keep its order.
    const std::vector<Vec> c = faceCorners(scale);
    const Vec down = {0, depth};
    return polygon({c[4], c[3], c[2], c[2] + down, c[3] + down, c[4] + down});
}

} // namespace assetgen::hex

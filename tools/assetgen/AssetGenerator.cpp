#include "AssetGenerator.h"

#include "Wav.h"

#include <stdexcept>

namespace assetgen {

namespace {
void savePng(const sf::Image& image, const std::filesystem::path& file)
{
    if (!image.saveToFile(file.string()))
        throw std::runtime_error("cannot write " + file.string());
}
} // namespace

void writeAllAssets(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "assets");
    std::filesystem::create_directories(root / "sounds");
    savePng(paintAtlas(), root / "assets" / "textures.png");
    savePng(paintLogo(), root / "assets" / "lumbra.png");
    savePng(paintCloseCross(), root / "assets" / "cross.png");
    savePng(paintSearchIcon(), root / "assets" / "search.png");
    for (int effect = 0; effect < effectCount; ++effect)
        writeWav(root / effectFiles[static_cast<std::size_t>(effect)], synthesizeEffect(static_cast<Effect>(effect)));
    writeWav(root / musicFile, composeMusic());
}

} // namespace assetgen

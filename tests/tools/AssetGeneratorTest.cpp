/*
 * Checks the asset generator in two stages: first the pictures it paints in memory, then the files
 * it writes to disk. The atlas and the written folder are each made on first use and kept in
 * function statics, so tests in one process share them and must only read them. The atlas tests
 * cut out cells by the positions the game itself uses. The sound tests pass each file through
 * parseWav, which checks the header, and then measure length and peak on the decoded samples.
 */
#include "assetgen/AssetGenerator.h"
#include "assetgen/SpritePainters.h"

#include "play/SoundEffects.h"
#include "view/AtlasCells.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const fs::path& file)
{
    const std::string bytes = fileBytes(file);
    return Bytes(bytes.begin(), bytes.end());
}

// A fresh folder named after the process and the running test, so runs from
// several build folders at once do not share it; removed again when done.
class TemporaryRoot {
public:
    // current_test_info() is null when no test is running, so construct this only from within a
    // test. The suffix keeps a second root in the same test apart from the first.
    explicit TemporaryRoot(const std::string& suffix)
        : path_(fs::temp_directory_path() /
                ("quelmarsh-assetgen-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 suffix))
    {
        // Clears what an earlier process with the same id may have left. The folder is not created
        // here; that is up to whoever writes into it.
        fs::remove_all(path_);
    }
    ~TemporaryRoot() { fs::remove_all(path_); }
    // A copy would delete the same folder a second time, perhaps while the other object still
    // needs it.
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The files the build declares as the generator's outputs, relative to the root.
std::vector<std::string> declaredFiles()
{
    std::vector<std::string> files;
    // The build passes the names as one string parted by bars: "a|b" gives "a" and "b".
    std::istringstream names(QUELMARSH_GENERATED_ASSETS);
    for (std::string name; std::getline(names, name, '|');)
        files.push_back(name);
    return files;
}

std::vector<std::string> filesBelow(const fs::path& root)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory())
            files.push_back(entry.path().lexically_relative(root).generic_string());
    return files;
}

// Painting and writing are the slow parts, so each test process does them once.
const sf::Image& paintedAtlas()
{
    static const sf::Image atlas = assetgen::paintAtlas();
    return atlas;
}

// The base class clears the folder before this constructor's body writes into it, and its
// destructor removes the files again.
class WrittenAssets : public TemporaryRoot {
public:
    WrittenAssets() : TemporaryRoot("") { assetgen::writeAllAssets(path()); }
};

const fs::path& writtenRoot()
{
    // The folder carries the name of whichever test asked first and lasts until the process ends,
    // when the static is destroyed.
    static const WrittenAssets assets;
    return assets.path();
}

// --- atlas ---------------------------------------------------------------

std::vector<sf::Color> cellPixels(const sf::Image& atlas, int left, int top)
{
    // Pixels are gathered row by row for each cell alike, so two results can be compared directly
    // as vectors.
    std::vector<sf::Color> pixels;
    for (int y = 0; y < atlasCellSize; ++y)
        for (int x = 0; x < atlasCellSize; ++x)
            pixels.push_back(atlas.getPixel(static_cast<unsigned>(left + x), static_cast<unsigned>(top + y)));
    return pixels;
}

int opaqueCount(const std::vector<sf::Color>& pixels)
{
    // Any alpha above zero counts, so faint edge pixels are included.
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](sf::Color c) { return c.a > 0; }));
}

bool isSpriteCell(int left, int top)
{
    // Only the exact top left corner matches; a point inside a cell does not.
    return std::any_of(atlasCells.begin(), atlasCells.end(),
                       [&](const AtlasCell& cell) { return cell.left == left && cell.top == top; });
}

TEST(AssetGenerator, AtlasHasSevenColumnsAndEightRowsOf64)
{
    const sf::Image& atlas = paintedAtlas();
    EXPECT_EQ(atlas.getSize(), sf::Vector2u(7 * 64, 8 * 64));
}

TEST(AssetGenerator, EverySpriteCellHoldsAPicture)
{
    const sf::Image& atlas = paintedAtlas();
    for (const AtlasCell& cell : atlasCells) {
        const int opaque = opaqueCount(cellPixels(atlas, cell.left, cell.top));
        // 300 of the 64 * 64 = 4096 pixels is about 7 percent: enough to tell a picture from an
        // empty cell, while small sprites still pass.
        EXPECT_GE(opaque, 300) << "sprite " << static_cast<int>(cell.sprite);
    }
}

TEST(AssetGenerator, NoTwoSpritesLookTheSame)
{
    const sf::Image& atlas = paintedAtlas();
    std::vector<std::vector<sf::Color>> cells;
    for (const AtlasCell& cell : atlasCells)
        cells.push_back(cellPixels(atlas, cell.left, cell.top));
    // Starting b after a compares each pair once and no cell with itself. The numbers in the
    // message are positions in atlasCells.
    for (std::size_t a = 0; a < cells.size(); ++a)
        for (std::size_t b = a + 1; b < cells.size(); ++b)
            EXPECT_NE(cells[a], cells[b]) << "sprites " << a << " and " << b;
}

// The other direction of the picture test: there each sprite's cell must be painted, here each
// cell of the grid must belong to a sprite.
TEST(AssetGenerator, EveryCellOfTheAtlasHoldsASprite)
{
    // The cliff pieces took the last free cell; a new sprite needs a larger atlas.
    for (int top = 0; top < atlasRows * atlasCellSize; top += atlasCellSize)
        for (int left = 0; left < atlasColumns * atlasCellSize; left += atlasCellSize)
            EXPECT_TRUE(isSpriteCell(left, top)) << left << "," << top;
}

TEST(AssetGenerator, CliffPiecesArePaintedEachInItsOwnArea)
{
    const sf::Image& atlas = paintedAtlas();
    const AtlasCell& cell = atlasCell(Sprite::Cliff);
    // Finds the area that holds a pixel of the cell. Left and top edges belong to an area, right
    // and bottom ones do not, so areas that touch share no pixel. The loop takes references
    // because the returned pointer must outlive it.
    const auto owner = [](int x, int y) -> const CliffPieceArea* {
        for (const CliffPieceArea& area : cliffPieceAreas)
            if (x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height)
                return &area;
        return nullptr;
    };
    std::array<int, cliffPieceCount> opaqueInPiece{};
    int opaqueOutside = 0;
    for (int y = 0; y < atlasCellSize; ++y)
        for (int x = 0; x < atlasCellSize; ++x) {
            // Clear pixels are skipped: the test is about where paint landed, and the gaps between
            // the areas must stay clear.
            if (atlas.getPixel(static_cast<unsigned>(cell.left + x), static_cast<unsigned>(cell.top + y)).a == 0)
                continue;
            if (const CliffPieceArea* area = owner(x, y))
                ++opaqueInPiece[static_cast<std::size_t>(area->piece)];
            else
                ++opaqueOutside;
        }
    EXPECT_EQ(opaqueOutside, 0);
    // The sum over the cell could hide a piece that was never painted, so each needs 100 pixels of
    // its own.
    for (int piece = 0; piece < cliffPieceCount; ++piece)
        EXPECT_GE(opaqueInPiece[static_cast<std::size_t>(piece)], 100) << "piece " << piece;
}

TEST(AssetGenerator, IconsAndLogoHaveTheirShapes)
{
    const sf::Image logo = assetgen::paintLogo();
    EXPECT_EQ(logo.getSize().x, 3 * logo.getSize().y);
    for (const sf::Image& icon : {assetgen::paintCloseCross(), assetgen::paintSearchIcon()}) {
        EXPECT_EQ(icon.getSize().x, icon.getSize().y);
        EXPECT_GE(icon.getSize().x, 32u);
    }
}

// --- pictures larger than a cell ------------------------------------------

// The mean of each 4 x 4 block of the large picture against the cell's pixel.
float meanAlphaDifference(const assetgen::Canvas& cell, const assetgen::Canvas& large)
{
    // The large canvas must be four times the cell in both directions. Each of the 16 pixels in a
    // block adds a sixteenth of its alpha: with eight at 1 and eight at 0 the block comes to 0.5,
    // which matches a cell pixel of 0.5 and adds nothing. Absolute differences keep errors of
    // opposite sign from cancelling out.
    float total = 0.0f;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            float blockAlpha = 0.0f;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    blockAlpha += large.pixel(4 * x + dx, 4 * y + dy).a / 16.0f;
            total += std::abs(blockAlpha - cell.pixel(x, y).a);
        }
    return total / static_cast<float>(cell.width() * cell.height());
}

TEST(AssetGenerator, APainterGivesTheSamePictureFourTimesAsLarge)
{
    assetgen::Canvas cell(atlasCellSize, atlasCellSize);
    assetgen::Canvas large(4 * atlasCellSize, 4 * atlasCellSize, 4.0f);
    assetgen::paintPlayer(cell);
    assetgen::paintPlayer(large);
    EXPECT_LT(meanAlphaDifference(cell, large), 0.005f);

    // The comparison does see a picture that is off by one cell pixel.
    assetgen::Canvas shifted(4 * atlasCellSize, 4 * atlasCellSize, 4.0f, {1.0f, 0.0f});
    assetgen::paintPlayer(shifted);
    // The limit lies at twice the one for a matching picture, so the two outcomes cannot overlap.
    EXPECT_GT(meanAlphaDifference(cell, shifted), 0.01f);
}

TEST(AssetGenerator, DesktopIconIsALargeSquarePictureWithClearCorners)
{
    const sf::Image icon = assetgen::paintDesktopIcon();
    // This has to stop the test when it fails, since the reads below go up to pixel 255 and
    // getPixel does not allow positions outside the picture.
    ASSERT_EQ(icon.getSize(), sf::Vector2u(256, 256));
    for (const sf::Vector2u corner : {sf::Vector2u(0, 0), sf::Vector2u(255, 0), sf::Vector2u(0, 255), sf::Vector2u(255, 255)})
        EXPECT_EQ(icon.getPixel(corner.x, corner.y).a, 0) << corner.x << "," << corner.y;
    // Only fully opaque pixels count here, and more than 32768 of the 65536 are needed.
    int opaque = 0;
    for (unsigned y = 0; y < 256; ++y)
        for (unsigned x = 0; x < 256; ++x)
            opaque += icon.getPixel(x, y).a == 255;
    // A tile with the figure fills much of the square, not a speck of it.
    EXPECT_GT(opaque, 256 * 256 / 2);
}

// --- written files -------------------------------------------------------

// A file written but not declared would not be made again when deleted; one
// declared but not written would make every build run the generator; a part
// file left over would show a replacement that did not finish.
TEST(AssetGenerator, WritesExactlyTheFilesTheBuildDeclares)
{
    std::vector<std::string> written = filesBelow(writtenRoot());
    std::vector<std::string> declared = declaredFiles();
    // Folders are walked in no set order, so both lists are sorted before they are compared.
    std::sort(written.begin(), written.end());
    std::sort(declared.begin(), declared.end());
    EXPECT_EQ(written, declared);
}

TEST(AssetGenerator, WritingTwiceGivesIdenticalFiles)
{
    const TemporaryRoot again("-again");
    assetgen::writeAllAssets(again.path());
    for (const std::string& file : declaredFiles()) {
        const Bytes bytes = readFile(writtenRoot() / file);
        // fileBytes returns an empty string for a file it cannot read, so without this check two
        // missing files would pass as identical.
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes, readFile(again.path() / file)) << file;
    }
}

// The samples of all channels lie in one list, so its size is frames times channels.
struct Wav {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t littleEndian(const Bytes& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down: for 0x22, 0x56 the value is first 0x56, then 0x5622, which
    // is 22050. at() throws if the field reaches past the end.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(offset + static_cast<std::size_t>(i));
    return value;
}

std::string tag(const Bytes& bytes, std::size_t offset)
{
    // The range is not checked here, so four bytes must exist at the offset; parseWav makes sure
    // of 44 before it calls this.
    return std::string(bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset) + 4);
}

// Checks every header field against the others and the file size, then decodes.
Wav parseWav(const fs::path& file)
{
    const Bytes bytes = readFile(file);
    Wav wav;
    // An ASSERT cannot be used in a function that returns a value, so the size is tested again to
    // leave early. The caller then gets a Wav without samples.
    EXPECT_GE(bytes.size(), 44u) << file;
    if (bytes.size() < 44)
        return wav;
    EXPECT_EQ(tag(bytes, 0), "RIFF");
    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(tag(bytes, 8), "WAVE");
    EXPECT_EQ(tag(bytes, 12), "fmt ");
    // The fixed offsets below hold only for a 16-byte format chunk followed at once by the data:
    // 12 + 24 + 8 = 44 bytes of header.
    EXPECT_EQ(littleEndian(bytes, 16, 4), 16u);
    EXPECT_EQ(littleEndian(bytes, 20, 2), 1u);
    wav.channels = static_cast<std::uint16_t>(littleEndian(bytes, 22, 2));
    wav.sampleRate = littleEndian(bytes, 24, 4);
    const std::uint32_t blockAlign = littleEndian(bytes, 32, 2);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
    EXPECT_EQ(littleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(blockAlign, wav.channels * 2u);
    // The fields must agree: mono at 22050 Hz has 2 bytes a frame and so 44100 bytes a second.
    EXPECT_EQ(littleEndian(bytes, 28, 4), wav.sampleRate * blockAlign);
    EXPECT_EQ(tag(bytes, 36), "data");
    EXPECT_EQ(littleEndian(bytes, 40, 4), bytes.size() - 44);
    // Samples are signed, so the bytes 0xFF, 0xFF decode to -1 and not to 65535.
    for (std::size_t offset = 44; offset + 1 < bytes.size(); offset += 2)
        wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, offset, 2)));
    return wav;
}

int peakOf(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// 44100 samples in one channel at 22050 Hz last 2 seconds.
double secondsOf(const Wav& wav) { return static_cast<double>(wav.samples.size()) / wav.channels / wav.sampleRate; }

TEST(AssetGenerator, EffectsAreShortCleanWavFiles)
{
    for (const char* file : effectFiles) {
        const Wav wav = parseWav(writtenRoot() / file);
        // Stops here when nothing was decoded, as front() and back() below need at least one
        // sample.
        ASSERT_FALSE(wav.samples.empty()) << file;
        EXPECT_GE(secondsOf(wav), 0.03) << file;
        EXPECT_LE(secondsOf(wav), 1.6) << file;
        const int peak = peakOf(wav.samples);
        EXPECT_GT(peak, 3000) << file;
        EXPECT_LT(peak, 24000) << file; // below full scale, about -3 dBFS at most
        // A sound that starts or ends far from zero would be heard as a click.
        EXPECT_LE(std::abs(wav.samples.front()), 100) << file;
        EXPECT_LE(std::abs(wav.samples.back()), 100) << file;
    }
}

// Mono at the effects' 22.05 kHz: a minute and a half stays near 4 MB.
TEST(AssetGenerator, MusicIsAMonoFileOfAboutFourMegabytes)
{
    const fs::path file = writtenRoot() / musicFile;
    EXPECT_LT(fs::file_size(file), 5u * 1000u * 1000u);
    const Wav wav = parseWav(file);
    ASSERT_EQ(wav.channels, 1u);
    EXPECT_EQ(wav.sampleRate, 22050u);
    // 90 seconds take 90 * 22050 * 2 = 3969000 bytes, so the size limit above leaves room for
    // about 113 seconds.
    EXPECT_GE(secondsOf(wav), 90.0);
    EXPECT_LT(peakOf(wav.samples), 32000);
}

} // namespace

#include "Commands.h"
#include "FieldPicture.h"
#include "ToolFiles.h"

#include "base/FileReplace.h"

#include <SFML/System/Err.hpp>
#include <cstring>
#include <ostream>

namespace fs = std::filesystem;

namespace {

// Only a new file or a plain one is replaced by the picture: a FIFO would
// hold the tool forever, a device swallow the picture and report success.
std::optional<std::string> refusedPictureFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found || fs::is_regular_file(status))
        return std::nullopt;
    return std::string("is not a plain file");
}

// The image encoder does not notice when the disk takes only part of the
// picture, so what it wrote is read back, without the loader's own
// complaints, and compared.
bool holdsPicture(const std::string& path, const sf::Image& picture)
{
    std::streambuf* const complaints = sf::err().rdbuf(nullptr);
    sf::Image written;
    const bool loaded = written.loadFromFile(path);
    sf::err().rdbuf(complaints);
    sf::err().clear();
    const std::size_t bytes = static_cast<std::size_t>(picture.getSize().x) * picture.getSize().y * 4;
    return loaded && written.getSize() == picture.getSize() &&
           (bytes == 0 || std::memcmp(written.getPixelsPtr(), picture.getPixelsPtr(), bytes) == 0);
}

WriteFailure writePicture(const sf::Image& picture, const std::string& path)
{
    if (!picture.saveToFile(path))
        return std::string("the picture cannot be encoded");
    if (!holdsPicture(path, picture))
        return std::string("the picture was written incompletely (is the disk full?)");
    return std::nullopt;
}

// The atlas from the first place that holds one the tool can read; when
// none does, every place is named with why it did not serve.
std::optional<sf::Image> findAtlas(const std::vector<fs::path>& places, std::ostream& err)
{
    std::string tried;
    for (const fs::path& place : places) {
        const FileBytes bytes = readFileBytes(place, "picture");
        sf::Image atlas;
        if (bytes.bytes && atlas.loadFromMemory(bytes.bytes->data(), bytes.bytes->size()))
            return atlas;
        tried += "  " + place.string() + ": " + (bytes.bytes ? "not a picture" : bytes.failure) + "\n";
    }
    err << "quelmarsh-levels: no atlas " << atlasFile << " found; looked at\n" << tried;
    return std::nullopt;
}

} // namespace

int renderLevel(const Invocation& invocation, const CommandContext& context)
{
    const std::string& levelFile = invocation.operands[0];
    const std::string& pictureFile = invocation.operands[1];
    if (const std::optional<std::string> refused = refusedPictureFile(pictureFile)) {
        context.err << pictureFile << ": cannot be written: " << *refused << '\n';
        return exitTrouble;
    }
    const std::optional<std::string> level = readLevelBytes(levelFile, context.err);
    if (!level)
        return exitTrouble;
    const std::optional<sf::Image> atlas = findAtlas(context.atlasPlaces, context.err);
    if (!atlas)
        return exitTrouble;
    sf::Image picture = paintLevel(*level, *atlas);
    if (invocation.scale < 1.0f)
        picture = shrinkPicture(picture, invocation.scale);
    const WriteFailure failed = replaceFileThrough(
        pictureFile, [&](const std::string& temporary) { return writePicture(picture, temporary); });
    if (failed) {
        context.err << pictureFile << ": cannot be written: " << *failed << '\n';
        return exitTrouble;
    }
    return exitClean;
}

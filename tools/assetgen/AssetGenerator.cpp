#include "AssetGenerator.h"

#include "Wav.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

struct GeneratedFile {
    const char* name;
    std::function<void(const fs::path&)> write;
};

// Several build folders of one checkout may run the generator at the same
// time. Each file is written under a name of this process and then renamed
// over the real one: the rename replaces it in one step, so a reader sees the
// old file or the new one, never half of one, and as every run writes the
// same bytes it does not matter whose rename comes last. No lock is needed,
// so none can be left behind by a run that was killed. The part file keeps
// the extension, from which the image writer picks the format.
template <typename Write>
void replaceFile(const fs::path& file, Write write)
{
    const fs::path part =
        file.parent_path() / ("." + file.stem().string() + "." + std::to_string(::getpid()) + file.extension().string());
    try {
        write(part);
        fs::rename(part, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(part, ignored);
        throw;
    }
}

GeneratedFile picture(const char* name, sf::Image (*paint)())
{
    return {name, [paint](const fs::path& file) {
                const sf::Image image = paint();
                replaceFile(file, [&](const fs::path& part) {
                    if (!image.saveToFile(part.string()))
                        throw std::runtime_error("cannot write " + file.string());
                });
            }};
}

GeneratedFile sound(const char* name, std::function<Samples()> synthesize)
{
    return {name, [synthesize](const fs::path& file) {
                const Samples samples = synthesize();
                replaceFile(file, [&](const fs::path& part) { writeWav(part, samples); });
            }};
}

// The build declares every file named here and in SoundEffects.h as an output
// of the generator, so these names are the one list of what it writes.
std::vector<GeneratedFile> generatedFiles()
{
    std::vector<GeneratedFile> files = {
        picture("assets/textures.png", paintAtlas),
        picture("assets/lumbra.png", paintLogo),
        picture("assets/cross.png", paintCloseCross),
        picture("assets/search.png", paintSearchIcon),
        picture("assets/quelmarsh.png", paintDesktopIcon),
    };
    for (int effect = 0; effect < effectCount; ++effect)
        files.push_back(sound(effectFiles[static_cast<std::size_t>(effect)],
                              [effect] { return synthesizeEffect(static_cast<Effect>(effect)); }));
    files.push_back(sound(musicFile, composeMusic));
    return files;
}

void writeFile(const fs::path& root, const GeneratedFile& file)
{
    const fs::path target = root / file.name;
    fs::create_directories(target.parent_path());
    file.write(target);
}

} // namespace

bool writeAsset(const fs::path& root, const std::string& name)
{
    const std::vector<GeneratedFile> files = generatedFiles();
    const auto found = std::find_if(files.begin(), files.end(), [&](const GeneratedFile& f) { return f.name == name; });
    if (found == files.end())
        return false;
    writeFile(root, *found);
    return true;
}

void writeAllAssets(const fs::path& root)
{
    for (const GeneratedFile& file : generatedFiles())
        writeFile(root, file);
}

} // namespace assetgen

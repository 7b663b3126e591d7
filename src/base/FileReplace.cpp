#include "base/FileReplace.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string failure(const std::string& what, const std::string& path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

// The process id tells processes apart, the counter the writes of one
// process. The name starts with a dot and never ends in ".txt", so nothing
// takes it for a level.
std::string temporaryName(const fs::path& file, const std::string& extension)
{
    static std::atomic<unsigned> counter{0};
    const std::string own = "." + file.filename().string() + "." + std::to_string(::getpid()) + "-" +
                            std::to_string(counter++) + ".tmp" + extension;
    return (file.parent_path() / own).string();
}

// A file created fresh beside the one to replace; a name left by an ended
// process that had the same id is passed over.
struct TemporaryFile {
    std::string path;
    int descriptor = -1;
};

constexpr int freshNameAttempts = 100;

std::optional<TemporaryFile> createTemporaryFile(const std::string& path, const std::string& extension,
                                                 std::string& why)
{
    int error = 0;
    for (int attempt = 0; attempt < freshNameAttempts; ++attempt) {
        TemporaryFile temporary{temporaryName(path, extension)};
        temporary.descriptor =
            ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (temporary.descriptor >= 0)
            return temporary;
        error = errno;
        if (error != EEXIST && error != EINTR)
            break;
    }
    why = failure("cannot create a temporary file beside", path, error);
    return std::nullopt;
}

WriteFailure writeAll(int descriptor, const std::string& bytes, const std::string& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failure("cannot write", path, written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

// What was written reaches the disk before the rename makes it the file's
// content, so a crash leaves the old file or the new one, never an empty one.
WriteFailure syncAndClose(int descriptor, const std::string& path)
{
    const bool synced = ::fsync(descriptor) == 0;
    const int syncError = errno;
    if (::close(descriptor) != 0 && synced)
        return failure("cannot finish writing", path, errno);
    if (!synced)
        return failure("cannot finish writing", path, syncError);
    return std::nullopt;
}

using DescriptorWriter = std::function<WriteFailure(int descriptor, const std::string& temporaryPath)>;

WriteFailure replaceFileWith(const std::string& path, const std::string& extension, const DescriptorWriter& write)
{
    std::string why;
    const std::optional<TemporaryFile> temporary = createTemporaryFile(path, extension, why);
    if (!temporary)
        return why;
    WriteFailure failed = write(temporary->descriptor, temporary->path);
    if (failed)
        ::close(temporary->descriptor);
    else
        failed = syncAndClose(temporary->descriptor, path);
    if (!failed && ::rename(temporary->path.c_str(), path.c_str()) != 0)
        failed = failure("cannot replace", path, errno);
    if (failed)
        ::unlink(temporary->path.c_str());
    return failed;
}

} // namespace

WriteFailure replaceFileAtomically(const std::string& path, const std::string& bytes)
{
    return replaceFileWith(path, "", [&](int descriptor, const std::string&) { return writeAll(descriptor, bytes, path); });
}

WriteFailure replaceFileThrough(const std::string& path, const NamedFileWriter& write)
{
    return replaceFileWith(path, fs::path(path).extension().string(),
                           [&](int, const std::string& temporaryPath) { return write(temporaryPath); });
}

#include "base/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string failureOf(const std::string& what, const std::string& lockPath, int error)
{
    return what + " " + lockPath + ": " + std::strerror(error);
}

} // namespace

std::string lockPathFor(const std::string& path) { return path + ".lock"; }

std::unique_ptr<FileLock> FileLock::acquire(const std::string& path, std::string& failure)
{
    const std::string lockPath = lockPathFor(path);
    // Opened for writing, which some network file systems need for an
    // exclusive lock; nothing is ever written. A link is not followed and a
    // FIFO does not block the open.
    const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        failure = failureOf("cannot open the lock file", lockPath, errno);
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        failure = "the lock file " + lockPath + " is not a plain file";
        return nullptr;
    }
    int locked = 0;
    while ((locked = ::flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        failure = failureOf("cannot lock", lockPath, errno);
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(descriptor));
}

FileLock::~FileLock() { ::close(descriptor); }

/*
 * Puts FIFOs, private folders and empty folders where ordinary files are expected. Both FIFO
 * classes follow one course: clear the path, make the FIFO, start a thread last, and on
 * destruction raise a flag and join. The flags and results are atomic because the thread and its
 * owner share them.
 */
#include "support/HostileFiles.h"

#include "support/TempWorkDir.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

FifoWatch::FifoWatch(fs::path fifo) : path(std::move(fifo))
{
    fs::remove(path);
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO at " + path.string());
    // Started last, so a throw from the steps above leaves no running thread behind.
    watcher = std::thread([this] { watch(); });
}

FifoWatch::~FifoWatch()
{
    stopping = true;
    watcher.join();
}

void FifoWatch::watch()
{
    while (!stopping) {
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            opened = true;
            ::close(writer);
        }
        std::this_thread::yield();
    }
}

FifoReader::FifoReader(fs::path path)
{
    fs::remove(path);
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO at " + path.string());
    // Without O_NONBLOCK this open would wait for a writer.
    descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot open the FIFO at " + path.string());
    reader = std::thread([this] { drain(); });
}

FifoReader::~FifoReader()
{
    stopping = true;
    // Joined before the close, so the thread cannot read a descriptor that is already closed.
    reader.join();
    ::close(descriptor);
}

void FifoReader::drain()
{
    char buffer[1 << 16];
    while (!stopping) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got > 0)
            bytes += static_cast<std::size_t>(got);
        else
            std::this_thread::yield();
    }
}

void unshareDataFolder(const fs::path& workDir, const std::string& folder)
{
    const fs::path own = workDir / folder;
    // Removes the link itself, not the shared folder it points to; a real folder with files in it
    // would throw here.
    fs::remove(own);
    fs::create_directory(own);
    for (const fs::directory_entry& file : fs::directory_iterator(sourceDir() / folder))
        fs::create_symlink(file.path(), own / file.path().filename());
}

void replaceWithFolder(const fs::path& file)
{
    fs::remove(file);
    fs::create_directory(file);
}

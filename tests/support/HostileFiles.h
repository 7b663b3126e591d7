#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

// A FIFO in place of a file, watched from a thread. Opening a FIFO for
// reading blocks until a writer comes; the watcher keeps trying a
// non-blocking open for writing, which succeeds only while a reader is there,
// and closes again at once. Code that opens the FIFO is thus released
// instead of hanging the suite, and the test learns that it was opened.
class FifoWatch {
public:
    explicit FifoWatch(std::filesystem::path path);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool wasOpened() const { return opened; }

private:
    void watch();

    std::filesystem::path path;
    std::atomic<bool> stopping{false};
    std::atomic<bool> opened{false};
    std::thread watcher;
};

// A FIFO in place of a file to be written, with a reader draining it from a
// thread. Opening a FIFO for writing blocks until a reader comes; with this
// one there, code that writes into the FIFO runs to its end instead of
// hanging the suite, and the test learns how much it wrote.
class FifoReader {
public:
    explicit FifoReader(std::filesystem::path path);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    std::size_t bytesRead() const { return bytes; }

private:
    void drain();

    int descriptor = -1;
    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> bytes{0};
    std::thread reader;
};

// Turns the working folder's link to a shared data folder ("assets" or
// "sounds") into a folder of its own, holding links to the same files, so a
// test can put something hostile in place of one of them.
void unshareDataFolder(const std::filesystem::path& workDir, const std::string& folder);

// Replaces a file by an empty folder of the same name.
void replaceWithFolder(const std::filesystem::path& file);

#pragma once

#include <memory>
#include <string>

// An exclusive lock on a file, held while this lives: whoever reads a file
// and writes it back changed takes its lock first, so that no change made in
// between by another process (a second game, the launcher) is lost. The lock
// is on the lock file "<file>.lock" beside it, never on the file itself,
// which is replaced as a whole and so is a new file after every write.
class FileLock {
public:
    // Waits while another process holds the lock. Nothing, and why in
    // `failure`, when the lock file cannot be opened or locked.
    static std::unique_ptr<FileLock> acquire(const std::string& path, std::string& failure);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

std::string lockPathFor(const std::string& path);

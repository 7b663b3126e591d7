#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file this process writes may grow past the given size:
// a write across the limit is cut short and the next one fails, as on a full
// disk. The operating system's file size limit needs no privileges and no
// file system of its own. Its signal is ignored meanwhile, so the writer sees
// the error instead of being killed. Keep anything else that writes (the
// error stream's capture) out of its lifetime, or below the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    struct sigaction previousAction {};
};

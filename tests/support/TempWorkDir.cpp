/*
 * Gives a test its own working directory and restores the previous one afterwards. The directory
 * belongs to the whole process, so nested objects must end in reverse order.
 */
#include "support/TempWorkDir.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path sourceDir() { return QUELMARSH_SOURCE_DIR; }

TempWorkDir::TempWorkDir() : previous(fs::current_path())
{
    static std::atomic<int> counter{0};
    // The process id separates parallel runs, the counter several folders within one.
    root = fs::temp_directory_path() /
           ("quelmarsh-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root / "level");
    fs::create_directory_symlink(sourceDir() / "assets", root / "assets");
    fs::create_directory_symlink(sourceDir() / "sounds", root / "sounds");
    fs::current_path(root);
}

TempWorkDir::~TempWorkDir()
{
    // Leave the folder before deleting it. The error_code overload reports failure without
    // throwing from the destructor, and remove_all deletes the symlinks, not their targets.
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

#pragma once

#include <filesystem>

// A fresh folder that becomes the working directory for the test's lifetime.
// assets/ and sounds/ point at the repository's generated data; level/ starts
// empty.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& path() const { return root; }
    std::filesystem::path levelDir() const { return root / "level"; }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};

std::filesystem::path sourceDir();

#pragma once

#include "levels/LevelFormat.h"

#include <string>

// A level file built in code: every cell "00c" (plain ground, group 0) and the
// trailer "300000" (spawn rate 3, seed 0) until a test changes them.
class LevelText {
public:
    LevelText()
    {
        for (int i = 0; i < tileCount; ++i)
            text += "00c";
        text += "300000";
    }

    // The three characters of one cell: raised, group, content letter.
    LevelText& cell(int col, int row, const std::string& chars)
    {
        text.replace(levelFormat::cellOffset(col, row), levelFormat::cellLength, chars);
        return *this;
    }

    LevelText& trailer(const std::string& six)
    {
        text.replace(levelFormat::gridLength, levelFormat::trailerLength, six);
        return *this;
    }

    const std::string& bytes() const { return text; }

private:
    std::string text;
};

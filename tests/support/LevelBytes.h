#pragma once

#include <string>

// Level files built in code: a field of one cell repeated, then cells set one
// by one. Cells are three characters: raised, group, content letter.
class LevelBytes {
public:
    explicit LevelBytes(const std::string& cell = "00c", char spawnRate = '3', const std::string& seed = "00000");

    LevelBytes& set(int col, int row, const std::string& cell);
    LevelBytes& trailer(char spawnRate, const std::string& seed);
    const std::string& bytes() const { return data; }
    operator const std::string&() const { return data; }

private:
    std::string data;
};

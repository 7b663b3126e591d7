#pragma once

#include <string>
#include <vector>

// A level's shortest solution as the campaign keeps it in level/solutions.tsv.
struct StoredSolution {
    std::string level;
    std::string actions;
};

// One line per level: its name, a tab, the actions.
std::vector<StoredSolution> readStoredSolutions(const std::string& text);

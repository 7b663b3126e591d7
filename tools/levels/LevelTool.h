#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// The command line of quelmarsh-levels without the program name. Findings go
// to out, usage and read errors to err. Exit status: 0 all clean, done or won,
// 1 problems found or not won, 2 bad usage or a file that cannot be read.
// render looks for the atlas in the places beside this very program.
int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const std::vector<std::filesystem::path>& atlasPlaces);

// Where render looks for the atlas, in this order: below the working folder
// (a game folder or the repository), in the game's data installed with the
// tool (the prefix's share/quelmarsh beside its bin/), and in the source tree
// whose build made the tool, which generates the atlas there.
std::vector<std::filesystem::path> atlasPlaces(const std::filesystem::path& tool);

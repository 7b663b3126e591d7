#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The command line of quelmarsh-levels without the program name. Findings go
// to out, usage and read errors to err. Exit status: 0 all clean, done or won,
// 1 problems found or not won, 2 bad usage or a file that cannot be read.
int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

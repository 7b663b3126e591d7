#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The command line of quelmarsh-levels without the program name. Problems
// found go to out, usage and read errors to err. Exit status: 0 all clean or
// done, 1 problems found, 2 bad usage or a file that cannot be read.
int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

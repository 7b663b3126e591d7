#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The game's command line without the program name: plays, or prints the
// help or the version. Exit status 0, or 2 for a command line it does not
// understand, whose complaint and the help go to err.
int runGameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

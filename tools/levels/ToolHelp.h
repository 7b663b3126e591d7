#pragma once

#include <string>

// What the level tool says of itself, made from its table of commands: the
// usage, the help, and the parts of its manual page that list the commands.
std::string toolUsage();
std::string toolHelp();

// In the manual page's roff: a line for each command under SYNOPSIS, and an
// entry with the command's help under COMMANDS.
std::string manualSynopsis();
std::string manualCommands();

// The manual page from its template: the lines ".\" synopsis" and
// ".\" commands" give way to the two parts above.
std::string fillManualPage(const std::string& pageTemplate);

// Writes the level tool's manual page from its template, with the commands'
// synopsis and descriptions taken from the tool's own table of commands:
//   make_level_manual TEMPLATE OUT
#include "levels/ToolHelp.h"

#include "base/FileReplace.h"
#include "levels/LevelFiles.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_level_manual TEMPLATE OUT\n";
        return 2;
    }
    const std::optional<std::string> pageTemplate = readWholeFile(argv[1]);
    if (!pageTemplate) {
        std::cerr << "make_level_manual: " << argv[1] << ": cannot be read\n";
        return 2;
    }
    if (const WriteFailure failed = replaceFileAtomically(argv[2], fillManualPage(*pageTemplate))) {
        std::cerr << "make_level_manual: " << argv[2] << ": cannot be written: " << *failed << '\n';
        return 2;
    }
    return 0;
}

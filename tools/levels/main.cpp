#include "LevelTool.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // The tool plays nothing, but its Game's silent sound bank still opens the
    // audio library; OpenAL's null device keeps that from looking for a sound
    // card and complaining on machines without one.
    setenv("ALSOFT_DRIVERS", "null", 0);
    return runLevelTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

/*
 * Passes the arguments after the program name to runGameCommand and returns its exit status.
 */
#include "app/GameCommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    return runGameCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

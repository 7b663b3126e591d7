/*
 * Splits each line of the text at its first tab into a level name and its actions.
 */
#include "support/StoredSolutions.h"

#include "support/TextFiles.h"

std::vector<StoredSolution> readStoredSolutions(const std::string& text)
{
    std::vector<StoredSolution> solutions;
    for (const std::string& line : linesOf(text)) {
        const std::size_t tab = line.find('\t');
        // Without a tab, substr(0, npos) takes the whole line as the name and the actions stay
        // empty.
        solutions.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return solutions;
}

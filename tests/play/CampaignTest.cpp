#include "base/TextCodec.h"
#include "levels/Replay.h"
#include "play/Analysis.h"
#include "screens/Captions.h"
#include "support/PlayField.h"
#include "support/TextFiles.h"

#include <algorithm>

namespace {

std::string shippedFile(const std::string& fileName)
{
    return fileBytes(sourceDir() / "level" / fileName);
}

struct StoredSolution {
    std::string level;
    std::string actions;
};

// One line per level: its name, a tab, the actions.
std::vector<StoredSolution> storedSolutions()
{
    std::vector<StoredSolution> solutions;
    for (const std::string& line : linesOf(shippedFile("solutions.tsv"))) {
        const std::size_t tab = line.find('\t');
        solutions.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return solutions;
}

using Campaign = PlayField;

TEST_F(Campaign, EveryIndexedLevelHasOneStoredSolutionInIndexOrder)
{
    std::vector<std::string> solved;
    for (const StoredSolution& solution : storedSolutions())
        solved.push_back(solution.level);
    const std::vector<std::string> index = linesOf(shippedFile("l_summary.txt"));
    EXPECT_GE(index.size(), 15u);
    EXPECT_EQ(solved, index);
}

// The screen is still Play before every action, so no shorter prefix of the
// stored sequence wins (nor loses), and the last action wins. The result
// screen counts every letter, the winning one too, as the level tool does.
TEST_F(Campaign, EachStoredSolutionWinsWithItsLastActionThroughThePlayScreen)
{
    for (const StoredSolution& solution : storedSolutions()) {
        SCOPED_TRACE(solution.level);
        ASSERT_FALSE(solution.actions.empty());
        play(shippedFile(solution.level + ".txt"));
        for (std::size_t done = 0; done < solution.actions.size(); ++done) {
            ASSERT_EQ(game->ui.screen, Play) << "after " << done << " actions";
            enter(solution.actions.substr(done, 1));
        }
        EXPECT_EQ(game->ui.screen, Result);
        EXPECT_EQ(game->view.resultText.getString().toAnsiString(), "GESCHAFFT!");
        const std::string counts = toWindows1252(game->view.resultCountsText.getString());
        EXPECT_EQ(counts.substr(0, counts.find("   ")), actionCountCaption(static_cast<int>(solution.actions.size())));
    }
}

// Their positions reach into the hundreds of thousands or beyond, seconds
// each: the solver benchmark analyses them.
const char* const levelsTooLargeToAnalyseHere[] = {
    "Kugeln und Schalen", "Neue Farben", "Boote und Zuflucht", "Planken", "Monumente",
    "Fallen", "Nester", "Eismeer", "Die Festung",
};

bool tooLargeToAnalyseHere(const std::string& level)
{
    return std::find(std::begin(levelsTooLargeToAnalyseHere), std::end(levelsTooLargeToAnalyseHere), level) !=
           std::end(levelsTooLargeToAnalyseHere);
}

// Breadth first in the solver's order, the analysis's first shortest win is
// the stored one, which the solver found.
TEST(CampaignAnalysis, EachSmallerLevelIsAnalysedWithinTheBoundAndItsShortestWinIsTheStoredOne)
{
    int analysed = 0;
    for (const StoredSolution& solution : storedSolutions()) {
        if (tooLargeToAnalyseHere(solution.level))
            continue;
        SCOPED_TRACE(solution.level);
        const LevelAnalysis analysis = analyseLevel(shippedFile(solution.level + ".txt"), defaultAnalysisMaxStates);
        ++analysed;
        EXPECT_TRUE(analysis.complete);
        EXPECT_EQ(writeSequence(analysis.shortestSequence), solution.actions);
        EXPECT_GE(analysis.won, 1u);
        EXPECT_LT(analysis.deadEnds, analysis.reachable - analysis.won - analysis.lost);
    }
    EXPECT_GE(analysed, 10);
}

} // namespace

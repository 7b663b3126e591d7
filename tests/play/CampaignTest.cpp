#include "base/TextCodec.h"
#include "screens/Captions.h"
#include "support/PlayField.h"
#include "support/StoredSolutions.h"
#include "support/TextFiles.h"


namespace {

std::string shippedFile(const std::string& fileName)
{
    return fileBytes(sourceDir() / "level" / fileName);
}

std::vector<StoredSolution> storedSolutions() { return readStoredSolutions(shippedFile("solutions.tsv")); }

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
        EXPECT_EQ(counts.substr(0, counts.find("   ")), actionCountCaption(static_cast<int>(solution.actions.size()), std::nullopt));
    }
}

} // namespace

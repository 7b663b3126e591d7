#include "base/TextCodec.h"
#include "levels/Replay.h"
#include "play/Analysis.h"
#include "play/RuleOutput.h"
#include "screens/Captions.h"
#include "support/PlayField.h"
#include "support/StoredSolutions.h"
#include "support/TextFiles.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string shippedFile(const std::string& fileName)
{
    return fileBytes(sourceDir() / "level" / fileName);
}

std::vector<StoredSolution> storedSolutions() { return readStoredSolutions(shippedFile("solutions.tsv")); }

struct ChapterEntry {
    std::string level;
    int chapter;
};

// One line per level, in the order of the index: its name, a tab, its chapter.
std::vector<ChapterEntry> chapterEntries()
{
    std::vector<ChapterEntry> entries;
    for (const std::string& line : linesOf(shippedFile("chapters.tsv"))) {
        const std::size_t tab = line.find('\t');
        entries.push_back({line.substr(0, tab), tab == std::string::npos ? 0 : std::atoi(line.c_str() + tab + 1)});
    }
    return entries;
}

// What a puzzle chapter asks of each of its levels; the teaching chapter 1
// asks nothing.
struct ChapterDemands {
    int chapter;
    std::size_t decisionPoints;
    double deadEndShare;
    std::size_t shortest;
    // The shortest solution's straight share stays below this; the first
    // action never repeats one, so 1 asks nothing.
    double straightShareBelow;
};

constexpr ChapterDemands chapterDemands[] = {
    {2, 3, 0.20, 0, 1.0},
    {3, 6, 0.0, 0, 1.0},
    {4, 10, 0.0, 30, 0.40},
};

const ChapterDemands* demandsOf(int chapter)
{
    for (const ChapterDemands& demands : chapterDemands)
        if (demands.chapter == chapter)
            return &demands;
    return nullptr;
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

TEST(CampaignChapters, EveryIndexedLevelHasAChapterAndTheChaptersFollowInOrder)
{
    std::vector<std::string> named;
    int previous = 1;
    for (const ChapterEntry& entry : chapterEntries()) {
        SCOPED_TRACE(entry.level);
        named.push_back(entry.level);
        EXPECT_TRUE(entry.chapter == 1 || demandsOf(entry.chapter)) << "chapter " << entry.chapter;
        EXPECT_GE(entry.chapter, previous);
        previous = entry.chapter;
    }
    EXPECT_EQ(named, linesOf(shippedFile("l_summary.txt")));
}

// Every position of a puzzle level is explored, so its figures are exact.
TEST(CampaignChapters, EachPuzzleLevelMeetsItsChaptersDemands)
{
    for (const ChapterEntry& entry : chapterEntries()) {
        const ChapterDemands* demands = demandsOf(entry.chapter);
        if (!demands)
            continue;
        SCOPED_TRACE(entry.level);
        const LevelAnalysis analysis = analyseLevel(shippedFile(entry.level + ".txt"), defaultAnalysisMaxStates);
        ASSERT_TRUE(analysis.complete);
        ASSERT_TRUE(analysis.shortest);
        EXPECT_GE(analysis.decisionPoints, demands->decisionPoints);
        EXPECT_GE(analysis.deadEndShare, demands->deadEndShare);
        EXPECT_GE(*analysis.shortest, demands->shortest);
        EXPECT_LT(analysis.straightShare, demands->straightShareBelow);
    }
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

// The level played before may have left colours on cells that are plain
// ground here, and a push onto a plate compares the colour of the cell it
// starts from: no stored solution may depend on what was played before.
TEST(CampaignAfterOtherLevels, EachStoredSolutionWinsWhateverColoursTheLevelBeforeLeftOnTheGround)
{
    for (const StoredSolution& solution : storedSolutions()) {
        SCOPED_TRACE(solution.level);
        std::string complaint;
        const std::optional<std::vector<PlayAction>> actions = readSequence(solution.actions, complaint);
        ASSERT_TRUE(actions) << complaint;
        for (const std::int8_t colourLeft : {1, 2}) {
            World world = worldInPlay(std::string());
            for (Tile& tile : world.tiles)
                tile.group = colourLeft;
            loadForPlay(world, shippedFile(solution.level + ".txt"));
            RuleOutput quiet;
            EXPECT_EQ(replay(world, quiet, *actions).state, LevelState::Won) << "colour left " << int(colourLeft);
        }
    }
}

// Their positions reach into the hundreds of thousands or beyond, seconds
// each: the solver benchmark analyses them.
const char* const levelsTooLargeToAnalyseHere[] = {
    "Kugeln und Schalen", "Neue Farben", "Planken", "Monumente", "Eismeer",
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
    EXPECT_GE(analysed, 30);
}

} // namespace

#include "levels/SearchProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;

TEST(SearchProgress, QuietForAFewSecondsThenAboutOnceASecond)
{
    std::chrono::steady_clock::time_point now{};
    std::ostringstream out;
    SearchProgress progress(out, std::size_t{1024} << 20, [&] { return now; });
    std::string lines;
    // The search asks after every state; here a state takes a tenth of a
    // second and the store grows by 1 MB a second.
    for (int tenth = 0; tenth <= 55; ++tenth, now += 100ms) {
        if (progress.reportDue())
            progress.report(static_cast<std::size_t>(tenth / 10), static_cast<std::size_t>(tenth) * 1000,
                            static_cast<std::size_t>(tenth) << 17);
    }
    EXPECT_EQ(out.str(), "searching: depth 3, 30000 states kept, 4 of 1024 MB\n"
                         "searching: depth 4, 40000 states kept, 5 of 1024 MB\n"
                         "searching: depth 5, 50000 states kept, 6 of 1024 MB\n");
}

} // namespace

/*
 * Checks the line that ProgressLine::text builds from the count done, an optional total, the
 * seconds elapsed and the noun for what is counted: a 24-slot bar and done/total when a total is
 * given, then the rate, then the time left.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>

namespace {

using cytomarin::cli::ProgressLine;

TEST(ProgressLine, RecordsRateAndTimeLeft) {
    struct Case {
        std::size_t done;
        std::optional<std::size_t> total;
        double seconds;
        const char* text;
        const char* things = "records";
    };
    // The expected texts: 50 of 100 in 10 s gives 5.0/s, so the 50 left take 0:00:10. A run that
    // is complete, or one with no total, shows no time left, and with no total there is no bar;
    // 7200 of 14400 shows an hour left as 1:00:00.
    const Case cases[] = {
        {0, 100, 0, "[........................] 0/100 records, 0.0 records/s"},
        {50, 100, 10, "[############............] 50/100 records, 5.0 records/s, 0:00:10 left"},
        {100, 100, 20, "[########################] 100/100 records, 5.0 records/s"},
        {7200, 14400, 3600,
         "[############............] 7200/14400 records, 2.0 records/s, 1:00:00 left"},
        {30, std::nullopt, 4, "30 records, 7.5 records/s"},
        {250, 1000, 5,
         "[######..................] 250/1000 comparisons, 50.0 comparisons/s, 0:00:15 left",
         "comparisons"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressLine::text(c.done, c.total, c.seconds, c.things), c.text);
}

}  // namespace

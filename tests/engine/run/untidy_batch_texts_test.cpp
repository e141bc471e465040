// Multi-record texts as real exports leave them (records without bases, text before the
// first header, ">" where no header begins): every record is designed on its own bases,
// in both options.
#include <gtest/gtest.h>

#include "engine/run/region_run.h"
#include "engine/run/step_run.h"
#include "run_fixtures.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;
using testing::occurrences;

// What one batch text gave: the short results file together with whatever stayed in the reports,
// and the pairs that PairsObserver kept per record number.
struct Designed {
    std::string written;  // both result files' text and what stayed in the reports
    std::map<std::size_t, std::vector<ReportedPair>> pairs;
};

Designed design(const std::string& text, RunOption option) {
    const TDesignSettings settings;
    const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    BatchRecordReader records(text);
    Reports reports;
    testing::MemorySink sink;
    testing::PairsObserver observer;
    // Records are designed with the plant-selective variant; option A takes forward bases 1 to 200
    // and reverse bases 350 to 600.
    const BatchContext batch{V::PlantSelective, settings, conditions, reports, sink, observer, 2};
    if (option == RunOption::StepByStep) {
        run_step_batch(batch, records);
    } else {
        run_region_batch(batch, records, {"1", "200", "350", "600"});
    }
    // The long results file is left out of written.
    return {sink.short_file + reports.short_report, std::move(observer.pairs)};
}

TEST(UntidyBatchTexts, EveryRecordIsDesignedOnItsOwnBases) {
    const std::string a = testing::test_data("plant_like_1.txt");
    const std::string b = testing::test_data("plant_like_2.txt");
    struct Case {
        const char* name;
        std::string text;
        std::size_t records;
    };
    // The counts include records without bases and a leading record made of bases before any
    // header. A > that is not at a line start begins no record.
    const Case cases[] = {
        {"empty first", ">empty first\r\n>second\r\n" + a + ">third\r\n" + b, 3},
        {"empty middle", ">first\r\n" + a + ">empty\r\n>third\r\n" + b, 3},
        {"empty last", ">first\r\n" + a + ">second\r\n" + b + ">empty", 3},
        {"blank lines before the first header", "\r\n\r\n>first\r\n" + a + ">second\r\n" + b, 2},
        {"bases before the first header", a + ">second\r\n" + b, 2},
        {"a > inside a header", ">first > a\r\n" + a + ">second>b\r\n" + b, 2},
        {"a > inside a sequence line",
         ">first\r\n" + a.substr(0, 300) + ">" + a.substr(300) + ">second\r\n" + b, 2},
    };
    for (const RunOption option : {RunOption::RegionSelected, RunOption::StepByStep}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (option == RunOption::StepByStep ? ", option B" : ", option A"));
            const Designed together = design(c.text, option);
            // Every record, empty or not, gets one SEQUENCE NUMBER heading.
            EXPECT_EQ(occurrences(together.written, "SEQUENCE NUMBER"), c.records);
            // Each record again, alone in a text of its own.
            BatchRecordReader records(c.text);
            std::size_t number = 0;
            // A second reader walks the same text. Each body, put under a header of its own,
            // becomes record 1 of a one-record text.
            while (const auto record = records.next()) {
                ++number;
                const Designed alone = design(">alone\r\n" + record->body, option);
                const auto found = together.pairs.find(number);
                // A record with no entry in the map reported no pairs, the same as an empty list.
                const std::vector<ReportedPair> pairs =
                    found == together.pairs.end() ? std::vector<ReportedPair>{} : found->second;
                EXPECT_EQ(pairs,
                          alone.pairs.contains(1) ? alone.pairs.at(1) : std::vector<ReportedPair>{})
                    << "record " << number;
            }
            // The reader yields as many records as the combined run headed.
            EXPECT_EQ(number, c.records);
        }
    }
}

}  // namespace
}  // namespace cytomarin

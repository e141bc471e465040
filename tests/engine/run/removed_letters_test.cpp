// Letters that are no bases, inserted into a sequence around the first pair that its clean
// form gives: no reported primer site and no reported amplicon may span the place where
// they stood, pasted or in a batch, in every variant and both options.
#include <gtest/gtest.h>

#include "engine/run/region_run.h"
#include "engine/run/step_run.h"
#include "engine/setup/search_regions.h"
#include "run_fixtures.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// Where the insertion stands, relative to the first pair of the clean sequence: before
// the 0-based base that `at` picks.
struct Case {
    const char* name;
    std::size_t (*at)(const PairPlacement&);
    const char* letters;
    bool first_pair_stays;
};

const Case kCases[] = {
    {"N run inside the forward site", [](const PairPlacement& p) { return p.forward_from + 4; },
     "NNNNNNNNNNNNNNNNNNNN", false},
    {"an ambiguity letter inside the reverse site",
     [](const PairPlacement& p) { return p.reverse_from + 4; }, "R", false},
    {"U inside the amplicon", [](const PairPlacement& p) { return p.forward_to + 20; }, "U", false},
    {"lower-case n inside the amplicon", [](const PairPlacement& p) { return p.reverse_from - 2; },
     "nn", false},
    {"just before the forward site", [](const PairPlacement& p) { return p.forward_from - 1; },
     "NNNN", true},
    {"just after the reverse site", [](const PairPlacement& p) { return p.reverse_to - 1; }, "Y",
     true},
    {"digits and blanks inside the amplicon",
     [](const PairPlacement& p) { return p.forward_to + 20; }, " 12\r\n 34 ", true},
};

bool spans(const std::vector<std::size_t>& gaps, std::size_t from_1based, std::size_t to) {
    return spans_gap(gaps, from_1based - 1, to - from_1based);
}

void expect_nothing_spans(const std::vector<ReportedPair>& pairs,
                          const std::vector<std::size_t>& gaps) {
    for (const auto& p : pairs) {
        const PairPlacement& at = p.placement;
        EXPECT_FALSE(spans(gaps, at.forward_from, at.forward_to)) << p.forward;
        EXPECT_FALSE(spans(gaps, at.reverse_from, at.reverse_to)) << p.reverse;
        EXPECT_FALSE(spans(gaps, at.forward_from, at.reverse_to)) << p.forward << " " << p.reverse;
    }
}

// The analyses are laid out differently in a pasted sequence's report and a record's,
// and only a batch places its pairs on the record: compared here are where the pairs sit
// in the design and what they are.
std::vector<ReportedPair> without_analyses(std::vector<ReportedPair> pairs) {
    for (auto& pair : pairs) {
        pair.analyses.clear();
        pair.location = {};
    }
    return pairs;
}

struct Runs {
    V variant;
    RunOption option;
    TDesignSettings settings;
    TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    RegionBounds bounds{"1", "200", "350", "600"};

    std::vector<ReportedPair> pasted(const std::string& raw) const {
        const PreparedSequences s = prepare_sequences(raw, variant, raw.size());
        const DesignContext context{variant, settings, conditions, s};
        Reports reports;
        testing::RecordingObserver observer;
        if (option == RunOption::StepByStep) {
            return without_analyses(run_step_single(context, reports, observer).reported);
        }
        const std::string& c = s.converted_sequence;
        return without_analyses(run_region_single(context, cut_region(c, 1, 200),
                                                  cut_reverse_region(c, 350, 600), bounds, reports,
                                                  observer)
                                    .reported);
    }

    std::vector<ReportedPair> batch(const std::string& raw) const {
        BatchRecordReader records(">record\r\n" + raw);
        Reports reports;
        testing::MemorySink sink;
        testing::PairsObserver observer;
        const BatchContext context{variant, settings, conditions, reports, sink, observer};
        if (option == RunOption::StepByStep) {
            run_step_batch(context, records);
        } else {
            run_region_batch(context, records, bounds);
        }
        return without_analyses(observer.pairs[1]);
    }
};

TEST(RemovedLetters, NoSiteAndNoAmpliconAcrossTheirPlace) {
    for (const V variant : kAllVariants) {
        for (const RunOption option : {RunOption::RegionSelected, RunOption::StepByStep}) {
            const Runs runs{variant, option, {}};
            // The first of the test sequences that gives this design a pair.
            std::string clean;
            std::vector<ReportedPair> before;
            for (int number = 1; number <= 2 && before.empty(); ++number) {
                clean = Clean_sequence(
                    testing::test_data("plant_like_" + std::to_string(number) + ".txt"));
                before = runs.pasted(clean);
            }
            ASSERT_FALSE(before.empty());
            const ReportedPair& first = before.front();
            for (const auto& c : kCases) {
                SCOPED_TRACE(testing::variant_label(variant) + ", option " +
                             (option == RunOption::StepByStep ? "B" : "A") + ": " + c.name);
                std::string raw = clean;
                raw.insert(c.at(first.placement), c.letters);
                const std::vector<std::size_t> gaps = clean_with_gaps(raw).gaps;
                const std::vector<ReportedPair> pasted = runs.pasted(raw);
                expect_nothing_spans(pasted, gaps);
                // Removing places never adds an earlier pair: an untouched first pair stays.
                EXPECT_EQ(!pasted.empty() && pasted.front() == first, c.first_pair_stays);

                // A batch record gives the pairs of the same text pasted: all of them in
                // option A, the first window's in option B, where the windows' counts differ.
                const std::vector<ReportedPair> batch = runs.batch(raw);
                if (option == RunOption::RegionSelected) {
                    EXPECT_EQ(batch, pasted);
                } else if (!pasted.empty() && pasted.front().block == 1) {
                    ASSERT_FALSE(batch.empty());
                    EXPECT_EQ(batch.front(), pasted.front());
                }
            }
        }
    }
}

}  // namespace
}  // namespace cytomarin

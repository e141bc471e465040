/*
 * Tests running one primer search window and a batch of records through it. The RegionRun fixture
 * holds a variant, settings, reaction conditions, prepared sequences, reports and a recording
 * observer. Its run call cuts the forward and reverse windows out of the converted sequence and
 * hands them, with the same bounds as text, to run_region_single. The tests then read the returned
 * outcome, the reports and the observer's messages. The batch tests feed record text through a
 * BatchRecordReader and check what reaches the memory sink, what stays in the reports and which
 * records the observer saw.
 */
#include "engine/run/region_run.h"

#include <gtest/gtest.h>

#include "engine/setup/search_regions.h"
#include "run_fixtures.h"

namespace cytomarin {
namespace {

using testing::occurrences;
using V = TDesignVariant;

// Reports and observer accumulate over every run call on one fixture. The sequences are built from
// the variant once, when the fixture is made, so a test that changes the variant must rebuild
// them, as the variant loop below does.
struct RegionRun {
    V variant = V::PlantSelective;
    TDesignSettings settings;
    // The fourth field is true here; the unconfirmed test sets it to false to show that nothing is
    // searched.
    TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    PreparedSequences sequences = testing::plant_like(variant);
    Reports reports;
    testing::RecordingObserver observer;

    // Bounds are passed both as the cut windows and as the text the user would type, since
    // run_region_single takes both.
    RunOutcome run(long forward_from, long forward_to, long reverse_from, long reverse_to) {
        const std::string& c = sequences.converted_sequence;
        const RegionBounds bounds{std::to_string(forward_from), std::to_string(forward_to),
                                  std::to_string(reverse_from), std::to_string(reverse_to)};
        return run_region_single(
            {variant, settings, conditions, sequences}, cut_region(c, forward_from, forward_to),
            cut_reverse_region(c, reverse_from, reverse_to), bounds, reports, observer);
    }
};

TEST(RegionRun, ReportsTheFirstFivePairs) {
    RegionRun r;
    const RunOutcome outcome = r.run(1, 200, 350, 600);
    // The report header appears once per reported pair, and the fifth copy is directly followed by
    // the number 5.
    EXPECT_EQ(occurrences(r.reports.short_report, "CYTOMARIN - Primer Design"), 5u);
    EXPECT_TRUE(r.reports.short_report.find("CYTOMARIN - Primer Design5") != std::string::npos);
    EXPECT_GE(outcome.primer_pairs.size(), 5u);
    ASSERT_TRUE(outcome.pair_count.has_value());
    // pair_count counts every pair found, so it is at least the number of pairs kept in
    // primer_pairs.
    EXPECT_GE(*outcome.pair_count, outcome.primer_pairs.size());
    EXPECT_FALSE(outcome.reset);
}

TEST(RegionRun, UnconfirmedConditionsSearchNothing) {
    RegionRun r;
    // With the flag false, the run writes nothing to the reports, leaves pair_count empty and
    // sends no message.
    r.conditions = {TTmFormula::WetmurSninsky, 0.1868, 0.0008, false, {}};
    const RunOutcome outcome = r.run(1, 200, 350, 600);
    EXPECT_EQ(r.reports, Reports{});
    EXPECT_FALSE(outcome.pair_count.has_value());
    EXPECT_TRUE(r.observer.messages.empty());
}

TEST(RegionRun, ASideWithoutCandidatesResetsTheWindow) {
    RegionRun r;
    // An all-A stretch over the whole forward window 1-200 leaves that side with no candidate. All
    // three sequences are changed so that they still agree base for base.
    r.sequences.converted_sequence.replace(0, 200, std::string(200, 'A'));
    r.sequences.cleaned_sequence.replace(0, 200, std::string(200, 'A'));
    r.sequences.modified_sequence.replace(0, 200, std::string(200, 'A'));
    const RunOutcome outcome = r.run(1, 200, 350, 600);
    const std::string& s = r.reports.short_report;
    EXPECT_NE(s.find("\r\nLess strict parameters were used for selection of forward primer "
                     "group.\r\n\r\nThe sequence for forward primers is not suitable for "
                     "filter\xB4s settings.\r\n"),
              std::string::npos);
    EXPECT_TRUE(
        s.ends_with("We are sorry but the selected  part of input sequence from 1. "
                    "nucleotide to 600. nucleotide is not suitable for primer design."));
    // Selective variants write the forward notice into the short report only.
    EXPECT_EQ(r.reports.long_report.find("Less strict"), std::string::npos);
    EXPECT_TRUE(outcome.reset);
    // One message is the forward-window notice, the other the filter-settings notice; both are
    // checked by their opening text.
    ASSERT_EQ(r.observer.messages.size(), 2u);
    EXPECT_EQ(r.observer.messages[0].text.substr(0, 40),
              "The chosen sequence for forward primers ");
    EXPECT_TRUE(r.observer.messages[1].text.starts_with(
        "The sequence is not suitable for filter\xB4s settings.  An"));

    RegionRun quiet;
    // With the same failing sequences, quiet_start keeps both messages from reaching the observer.
    quiet.settings.quiet_start = true;
    quiet.sequences = r.sequences;
    quiet.run(1, 200, 350, 600);
    EXPECT_TRUE(quiet.observer.messages.empty());
}

TEST(RegionRun, CandidatesThatMakeNoPair) {
    // Every amplicon is shorter than 150 bases.
    for (const auto variant : {V::PlantSelective, V::MammalNonSelective}) {
        RegionRun r;
        r.variant = variant;
        r.sequences = testing::plant_like(variant);
        // Both candidate lists are non-empty, so the failure comes from pairing and not from a
        // side without candidates.
        const RunOutcome outcome = r.run(100, 200, 200, 249);
        ASSERT_FALSE(outcome.forward_candidates.empty());
        ASSERT_FALSE(outcome.reverse_candidates.empty());
        EXPECT_TRUE(r.reports.short_report.ends_with(
            "There is no primer pair with correct properties.\r\n\r\nWe are sorry but you need "
            "to push the clear_sequence button, change parameters and start again.\r\n"));
        // Only the mammal non-selective window puts an empty line before it in the long one
        // (whose searches here write nothing else into the long report).
        const std::string expected_long =
            std::string(variant == V::MammalNonSelective ? "\r\n" : "") +
            "There is no primer pair with correct properties.\r\n";
        EXPECT_EQ(r.reports.long_report, expected_long) << r.reports.long_report;
        // pair_count is zero rather than empty: the search ran and found no pair.
        EXPECT_EQ(outcome.pair_count, 0u);
    }
}

// The 120-base second record is below the plant variant's 150-base minimum. Its header and notice
// are held back and go out in the same append as record 3. The sink therefore sees two short
// appends but three headers in the long file.
TEST(RegionBatch, ShortRecordsAreWrittenInFrontOfTheNextRecord) {
    const std::string bases = testing::test_data("plant_like_1.txt");
    const std::string text = testing::batch_text(
        {{"first", bases}, {"second", std::string(120, 'A')}, {"third", bases}});
    const TDesignSettings settings;
    const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    Reports reports;
    testing::MemorySink sink;
    testing::RecordingObserver observer;
    BatchRecordReader records(text);
    run_region_batch({V::PlantSelective, settings, conditions, reports, sink, observer}, records,
                     {"1", "200", "350", "600"});
    EXPECT_EQ(reports, Reports{});
    // The observer is told of each record in order, including the one that is too short.
    EXPECT_EQ(observer.records, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_TRUE(observer.messages.empty());
    ASSERT_EQ(sink.short_appends.size(), 2u);
    EXPECT_TRUE(sink.short_appends[0].starts_with("\r\nSEQUENCE NUMBER 1\r\n>first\r\n"));
    // Later headers are upper case; the short record's lines go out with record 3.
    EXPECT_TRUE(sink.short_appends[1].starts_with(
        "\r\nSEQUENCE NUMBER 2\r\n>SECOND\r\n\r\nThe sequence is shorter than 150 base pairs."
        "\r\nSEQUENCE NUMBER 3\r\n>THIRD\r\n"));
    EXPECT_EQ(occurrences(sink.long_file, "SEQUENCE NUMBER"), 3u);
}

TEST(RegionBatch, WhatIsNotWrittenStaysInTheReports) {
    const std::string bases = testing::test_data("plant_like_1.txt");
    const TDesignSettings settings;
    testing::MemorySink sink;
    testing::RecordingObserver observer;
    {
        // A last record too short for the run.
        Reports reports;
        const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
        BatchRecordReader records(testing::batch_text({{"a", bases}, {"b", "ACGT"}}));
        run_region_batch({V::MammalSelective, settings, conditions, reports, sink, observer},
                         records, {"1", "200", "350", "600"});
        // The mammal-selective minimum is 200 bases. No record follows the last, so its lines are
        // never appended and stay in the reports.
        EXPECT_EQ(
            reports.short_report,
            "\r\nSEQUENCE NUMBER 2\r\n>B\r\n\r\nThe sequence is shorter than 200 base pairs.");
    }
    {
        // Conditions never confirmed: headers only, nothing written.
        testing::MemorySink nothing;
        Reports reports;
        // Unconfirmed conditions still add each record's header to the reports, but nothing
        // reaches the sink's short file.
        const TReactionConditions unconfirmed{
            TTmFormula::WetmurSninsky, std::nullopt, 0.0008, false, {}};
        BatchRecordReader records(testing::batch_text({{"a", bases}, {"b", bases}}));
        run_region_batch({V::PlantSelective, settings, unconfirmed, reports, nothing, observer},
                         records, {"1", "200", "350", "600"});
        EXPECT_EQ(nothing.short_file, "");
        EXPECT_EQ(reports.short_report,
                  "\r\nSEQUENCE NUMBER 1\r\n>a\r\n\r\nSEQUENCE NUMBER 2\r\n>B\r\n");
    }
}

TEST(RegionBatch, BoundsThatAreNoNumbersStopTheRun) {
    const std::string bases = testing::test_data("plant_like_1.txt");
    const TDesignSettings settings;
    const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    Reports reports;
    testing::MemorySink sink;
    testing::RecordingObserver observer;
    // Both one job and two jobs must stop the run with the same error on the bound "x".
    for (const std::size_t jobs : {1u, 2u}) {
        BatchRecordReader records(testing::batch_text({{"a", bases}, {"b", bases}}));
        testing::expect_action_error(
            [&] {
                run_region_batch(
                    {V::PlantSelective, settings, conditions, reports, sink, observer, jobs},
                    records, {"1", "x", "350", "600"});
            },
            "'x' is not a valid integer value");
    }
}

}  // namespace
}  // namespace cytomarin

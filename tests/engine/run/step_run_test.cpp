/*
 * Tests the step-by-step option, called B in other tests: how many windows a sequence gets in
 * single and batch runs, which stretches a window's forward and reverse regions take, and what
 * single and batch runs write. Single runs go through the StepRun fixture. It hands default
 * settings and its conditions to run_step_single and returns fresh reports.
 */
#include "engine/run/step_run.h"

#include <gtest/gtest.h>

#include "engine/run/region_run.h"
#include "engine/structure/complement.h"
#include "run_fixtures.h"

namespace cytomarin {
namespace {

using testing::occurrences;
using V = TDesignVariant;

TEST(StepRun, WindowCounts) {
    struct Case {
        std::size_t length;
        std::size_t single;
        std::size_t batch;
    };
    // Under 450 bases neither mode has a window. The single counts here grow by one per 150 bases
    // (450, 600 and 3000 give 1, 2 and 18), and the batch counts differ from them.
    const Case cases[] = {{449, 0, 0}, {450, 1, 2}, {500, 1, 2},
                          {525, 1, 1}, {600, 2, 3}, {3000, 18, 19}};
    for (const auto& c : cases) {
        EXPECT_EQ(window_count(c.length, RunMode::Single), c.single) << c.length;
        EXPECT_EQ(window_count(c.length, RunMode::Batch), c.batch) << c.length;
    }
}

TEST(StepRun, WindowRegions) {
    std::string sequence;
    // A repeating AGT, so stretches taken at different offsets differ.
    for (int i = 0; i < 600; ++i)
        sequence.push_back("AGT"[i % 3]);
    const auto stretch = [&](long from, long to) {
        // Turns 1-based inclusive positions into a substring.
        return sequence.substr(from - 1, to - from + 1);
    };
    const WindowRegions second = window_regions(sequence, 2, RunMode::Single);
    // Window 2 takes forward bases 151 to 300. Its reverse region is the 150 bases 450 to 599,
    // given as their reverse complement.
    EXPECT_EQ(second.forward, stretch(151, 300));
    EXPECT_EQ(second.reverse, Rev_compl(stretch(450, 599)));
    // The third window of a batch record of 600: its reverse region is the last base.
    const WindowRegions third = window_regions(sequence, 3, RunMode::Batch);
    EXPECT_EQ(third.forward, stretch(301, 450));
    EXPECT_EQ(third.reverse, Rev_compl(stretch(600, 600)));
    // 450 bases: a single run takes positions 150 to 450, a batch run the usual 300 to 449.
    const std::string s450 = sequence.substr(0, 450);
    EXPECT_EQ(window_regions(s450, 1, RunMode::Single).reverse, Rev_compl(s450.substr(149)));
    EXPECT_EQ(window_regions(s450, 1, RunMode::Batch).reverse, Rev_compl(s450.substr(299, 150)));
}

struct StepRun {
    TDesignSettings settings;
    TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    Reports reports;

    Reports single(V variant, PreparedSequences sequences) {
        Reports r;
        testing::RecordingObserver observer;
        run_step_single({variant, settings, conditions, sequences}, r, observer);
        return r;
    }
};

TEST(StepRun, EveryWindowReportsItsFirstPairNumberedWithTheWindow) {
    StepRun run;
    const Reports r = run.single(V::MammalSelective, testing::plant_like(V::MammalSelective));
    // Two windows in 600 bases; each reports at most one pair, under its own number.
    EXPECT_LE(occurrences(r.short_report, "CYTOMARIN - Primer Design"), 2u);
    // 600 bases give no third window in a single run, so there is no Design3 heading.
    EXPECT_EQ(occurrences(r.short_report, "CYTOMARIN - Primer Design3"), 0u);
    EXPECT_NE(r.short_report.find("CYTOMARIN - Primer Design"), std::string::npos);
}

TEST(StepRun, AWindowWithoutCandidatesNamesItsRange) {
    PreparedSequences s = testing::plant_like(V::PlantNonSelective);
    for (std::string* seq : {&s.cleaned_sequence, &s.modified_sequence, &s.converted_sequence}) {
        // The first 150 bases of all three strings become A. This leaves the first window, bases 1
        // to 450 by the message, without a candidate.
        seq->replace(0, 150, std::string(150, 'A'));
    }
    StepRun run;
    const Reports non_selective = run.single(V::PlantNonSelective, s);
    EXPECT_NE(non_selective.short_report.find(
                  "\r\n\r\nWe are sorry but a part of input sequence from 1. nucleotide to 450. "
                  "nucleotide is not suitable for primer design.\r\n"),
              std::string::npos);
    // The selective windows write the line with no line breaks of its own.
    const Reports selective = run.single(V::PlantSelective, s);
    EXPECT_NE(selective.short_report.find(
                  "settings.\r\nWe are sorry but a part of input sequence from 1. nucleotide to "
                  "450. nucleotide is not suitable for primer design."),
              std::string::npos);
}

TEST(StepRun, ShortSequencesHaveNoWindow) {
    StepRun run;
    PreparedSequences s = testing::plant_like(V::PlantSelective);
    for (std::string* seq : {&s.cleaned_sequence, &s.modified_sequence, &s.converted_sequence}) {
        seq->resize(449);
    }
    // 449 bases give no window, so nothing at all is written.
    EXPECT_EQ(run.single(V::PlantSelective, s), Reports{});
}

TEST(StepBatch, EveryWindowIsWrittenBeforeTheNextStarts) {
    const std::string bases = testing::test_data("plant_like_1.txt");
    // The first record, 300 C, is too short, and the second has 600 bases.
    const std::string text =
        testing::batch_text({{"short", std::string(300, 'C')}, {"long", bases}});
    const TDesignSettings settings;
    const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    Reports reports;
    testing::MemorySink sink;
    testing::RecordingObserver observer;
    BatchRecordReader records(text);
    run_step_batch({V::PlantSelective, settings, conditions, reports, sink, observer}, records);
    // Three windows for the 600 bases of the second record, one write each.
    ASSERT_EQ(sink.short_appends.size(), 3u);
    // The first write also carries record 1 with its too-short line and record 2's heading, with
    // that header upper-cased.
    EXPECT_TRUE(sink.short_appends[0].starts_with(
        "\r\nSEQUENCE NUMBER 1\r\n>short\r\n\r\nThe sequence is shorter than 450 base pairs."
        "\r\nSEQUENCE NUMBER 2\r\n>LONG\r\n"));
    // A batch writes only to the sink, and option B batch blocks carry no heading.
    EXPECT_EQ(reports, Reports{});
    EXPECT_EQ(occurrences(sink.short_file, "CYTOMARIN - Primer Design"), 0u);
}

}  // namespace
}  // namespace cytomarin

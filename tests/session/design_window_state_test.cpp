// What the design window shows and keeps after its handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "engine/design.h"
#include "engine/text/text_file.h"
#include "session/design_window.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

using testing::sequence_600;

struct Window {
    testing::ScriptedDialogs dialogs;
    DesignWindow window;
    explicit Window(V variant = V::PlantSelective)
        : window(variant, dialogs, ::testing::TempDir() + "state_results") {}

    void confirm(RegionBounds bounds) {
        window.view.input_box = sequence_600();
        window.choose_option_a();
        window.view.bounds = std::move(bounds);
        window.BitBtn1Click();
    }
};

TEST(DesignWindowState, ConfirmingConvertsOnceAndCutsBothRegions) {
    Window w;
    w.confirm({"1", "31", "300", "350"});
    const DesignWindow& d = w.window;
    EXPECT_TRUE(d.conversion_done());
    EXPECT_EQ(d.view.input_box, d.sequences().converted_sequence);
    EXPECT_FALSE(d.view.input_box_visible);
    EXPECT_EQ(d.view.modified_box, d.sequences().modified_sequence);
    EXPECT_EQ(d.view.original_box, d.sequences().cleaned_sequence);
    EXPECT_EQ(d.forward_region(), d.sequences().converted_sequence.substr(0, 30));
    EXPECT_EQ(d.reverse_region().size(), 50u);
    EXPECT_EQ(d.reverse_region().find('G'), std::string::npos);
    EXPECT_TRUE(d.conditions().confirmed);

    // A second confirmation re-cuts from the converted sequence without converting again.
    w.window.view.bounds = {"0", "40", "300", "350"};
    w.window.BitBtn1Click();
    EXPECT_EQ(w.window.forward_region(), w.window.sequences().converted_sequence.substr(0, 40));
    EXPECT_EQ(w.window.view.original_box, w.window.sequences().cleaned_sequence);
}

TEST(DesignWindowState, AFailedSideLeavesBothRegionsEmpty) {
    Window w;
    w.confirm({"100", "50", "300", "350"});
    EXPECT_EQ(w.window.forward_region(), "");
    EXPECT_EQ(w.window.reverse_region(), "");
    EXPECT_EQ(w.window.view.bounds, (RegionBounds{"", "", "", ""}));
}

TEST(DesignWindowState, RunsShowTheirResults) {
    Window w;
    w.confirm({"1", "200", "350", "600"});
    w.window.BitBtn7Click();
    const DesignWindowView& v = w.window.view;
    EXPECT_TRUE(v.window_visible);
    EXPECT_TRUE(v.report_box_visible);
    EXPECT_TRUE(v.detail_buttons_visible);
    EXPECT_TRUE(v.tested_pairs_visible);
    EXPECT_FALSE(v.tested_pairs.empty());
    EXPECT_FALSE(v.still_computing_visible);
    EXPECT_FALSE(w.window.primer_pairs().empty());
    w.window.show_details();
    EXPECT_TRUE(v.details_box_visible);
    EXPECT_FALSE(v.report_box_visible);
}

// "Why no pair?" after a run on the input box where a region or a window found none: the
// explanation in the output area, the report back when it is closed; a run whose every
// design reported a pair, and a new run, offer none.
TEST(DesignWindowState, WhyNoPairExplainsTheRunThatFoundNone) {
    Window w;
    w.confirm({"1", "200", "350", "600"});
    w.window.BitBtn7Click();
    EXPECT_FALSE(w.window.primer_pairs().empty());
    EXPECT_FALSE(w.window.view.why_no_pair_visible);

    // No amplicon of 50 to 60 bases joins regions that far apart.
    w.confirm({"1", "200", "350", "600"});
    w.window.view.ranges.shortest_amplicon = "50";
    w.window.view.ranges.longest_amplicon = "60";
    w.window.BitBtn7Click();
    const DesignWindowView& v = w.window.view;
    ASSERT_TRUE(v.why_no_pair_visible);
    EXPECT_EQ(output_area_front(v), OutputAreaBox::Report);
    w.window.why_no_pair();
    EXPECT_EQ(output_area_front(v), OutputAreaBox::Explanation);
    const std::string text = w.window.explanation();
    EXPECT_TRUE(text.starts_with("top strand, forward strict: ")) << text;
    EXPECT_NE(text.find("top strand, pairs: "), std::string::npos) << text;
    EXPECT_NE(text.find(", 0 reported, 0 not needed"), std::string::npos) << text;
    w.window.close_explanation();
    EXPECT_EQ(output_area_front(v), OutputAreaBox::Report);

    // The next run, which reports its pairs, starts without the last one's explanation.
    w.window.why_no_pair();
    w.confirm({"1", "200", "350", "600"});
    w.window.view.ranges = {};
    w.window.BitBtn7Click();
    EXPECT_FALSE(w.window.primer_pairs().empty());
    EXPECT_FALSE(v.why_no_pair_visible);
    EXPECT_FALSE(v.explanation_box_visible);
    w.window.Clear_sequence();
    EXPECT_EQ(w.window.explanation(), "");
}

// A mammal window designs MSP sets when asked: both pairs of each set reported, their
// blocks in the report, the pairs tested counted; "Clear_sequence" goes back to bisulfite
// sequencing pairs.
TEST(DesignWindowState, MethylationSpecificPairsInAMammalWindow) {
    Window w(V::MammalSelective);
    w.window.view.settings.assay = Assay::Msp;
    w.confirm({"1", "300", "100", "600"});
    w.window.BitBtn7Click();
    const auto& pairs = w.window.reported_pairs();
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.size() % 2, 0u);
    EXPECT_TRUE(pairs.front().msp && pairs.front().msp->form == MspForm::Methylated);
    EXPECT_TRUE(pairs.back().msp && pairs.back().msp->form == MspForm::Unmethylated);
    EXPECT_NE(w.window.reports().short_report.find("CYTOMARIN - MSP set 1"), std::string::npos);
    EXPECT_FALSE(w.window.view.tested_pairs.empty());
    w.window.Clear_sequence();
    EXPECT_EQ(w.window.view.settings.assay, Assay::Bsp);
}

// The window and the design entry point on the same request, on the bottom strand, however
// late the box was ticked: the same pairs and reports, which say which strand they read, and
// a map of that strand.
TEST(DesignWindowState, TheStrandShownWhenARunStartsIsTheStrandDesigned) {
    enum class Ticked { BeforeSetUp, AfterSetUp, AfterARun };
    struct Case {
        V variant;
        const char* file;  // one whose bottom strand has pairs
    };
    // What a report and a map show of a pair.
    const auto shown = [](const std::vector<ReportedPair>& pairs) {
        std::vector<std::tuple<std::string, std::string, PairPlacement, DesignStrand>> seen;
        for (const ReportedPair& p : pairs)
            seen.emplace_back(p.forward, p.reverse, p.placement, p.strand);
        return seen;
    };
    for (const Case& c : {Case{V::PlantSelective, "plant_like_2.txt"},
                          Case{V::MammalSelective, "plant_like_1.txt"}}) {
        const std::string text =
            read_text_file(std::filesystem::path(CYTOMARIN_TEST_DATA) / c.file);
        for (const bool option_a : {true, false}) {
            for (const Ticked ticked :
                 {Ticked::BeforeSetUp, Ticked::AfterSetUp, Ticked::AfterARun}) {
                SCOPED_TRACE(::testing::Message() << variant_constants(c.variant).report_heading
                                                  << (option_a ? ", option A" : ", option B")
                                                  << ", ticked " << static_cast<int>(ticked));
                Window w(c.variant);
                DesignWindow& window = w.window;
                const auto run = [&] {
                    if (option_a) {
                        window.BitBtn7Click();
                    } else {
                        window.Button5Click();
                    }
                };
                if (ticked == Ticked::BeforeSetUp) window.view.strand = DesignStrand::Bottom;
                window.view.input_box = text;
                if (option_a) {
                    window.choose_option_a();
                    window.view.bounds = {"1", "200", "350", "600"};
                    window.BitBtn1Click();
                } else {
                    window.RadioButton2Click();
                }
                if (ticked == Ticked::AfterARun) run();
                if (ticked != Ticked::BeforeSetUp) window.view.strand = DesignStrand::Bottom;
                const std::string report_before = window.reports().short_report;
                run();

                DesignRequest request;
                request.variant = c.variant;
                request.text = text;
                request.strands = StrandChoice::Bottom;
                if (option_a) request.regions = RegionBounds{"1", "200", "350", "600"};
                const DesignResult result = design(request);
                const std::vector<ReportedPair>& pairs = result.records.front().pairs;
                EXPECT_FALSE(pairs.empty());
                EXPECT_EQ(shown(window.reported_pairs()), shown(pairs));
                EXPECT_TRUE(result.reports.short_report.starts_with("BOTTOM STRAND"));
                if (ticked == Ticked::AfterARun) {
                    // The second run's report follows the first one's.
                    EXPECT_EQ(window.reports().short_report,
                              report_before + result.reports.short_report);
                } else {
                    EXPECT_EQ(w.dialogs.shown, result.messages);
                    EXPECT_EQ(window.reports(), result.reports);
                }
                const std::string map = window.map_svg();
                EXPECT_NE(map.find("Bottom strand (reverse complement)"), std::string::npos);
                EXPECT_EQ(map.find("Top strand (as given)"), std::string::npos);
            }
        }
    }
}

TEST(DesignWindowState, ARunWithoutCandidatesPutsTheModifiedSequenceBack) {
    Window w;
    std::string bases = sequence_600();
    w.window.view.input_box = std::string(220, 'A') + bases.substr(220);
    w.window.choose_option_a();
    w.window.view.bounds = {"1", "200", "350", "600"};
    w.window.BitBtn1Click();
    const std::string modified = w.window.sequences().modified_sequence;
    w.window.BitBtn7Click();
    EXPECT_EQ(w.window.view.input_box, modified);
    EXPECT_TRUE(w.window.view.input_box_visible);
    EXPECT_EQ(w.window.forward_region(), "");
    EXPECT_TRUE(w.window.view.report_box_visible);  // the short report holds text
}

// A text put back after a run is the modified sequence of the strand that run designed:
// the other strand, ticked then, is that of the text the run came from, gaps included.
TEST(DesignWindowState, AfterATextWasPutBackTheOtherStrandIsTheOriginalTexts) {
    Window w;
    const std::string bases = sequence_600();
    const std::string text =
        std::string(220, 'A') + bases.substr(220, 200) + "NNNN" + bases.substr(420);
    w.window.view.input_box = text;
    w.window.choose_option_a();
    w.window.view.bounds = {"1", "200", "350", "600"};
    w.window.BitBtn1Click();
    w.window.BitBtn7Click();
    ASSERT_FALSE(w.window.view.input_box.empty());  // put back: no forward candidates

    w.window.view.strand = DesignStrand::Bottom;
    w.window.BitBtn1Click();
    const PreparedSequences expected =
        prepare_sequences(reverse_complement_in_layout(text), V::PlantSelective, text.size());
    EXPECT_EQ(w.window.sequences(), expected);
    w.window.BitBtn7Click();
    EXPECT_NE(w.window.reports().short_report.find("BOTTOM STRAND"), std::string::npos);
    EXPECT_NE(w.window.map_svg().find("Bottom strand (reverse complement)"), std::string::npos);
}

TEST(DesignWindowState, TheTextPutBackKeepsItsGaps) {
    Window w;
    const std::string bases = sequence_600();
    w.window.view.input_box =
        std::string(220, 'A') + bases.substr(220, 200) + "NNNN" + bases.substr(420);
    w.window.choose_option_a();
    w.window.view.bounds = {"1", "200", "350", "600"};
    w.window.BitBtn1Click();
    const std::vector<std::size_t> gaps = w.window.sequences().gaps;
    ASSERT_EQ(gaps.size(), 1u);
    w.window.BitBtn7Click();
    ASSERT_EQ(w.window.sequences().gaps, std::vector<std::size_t>{});
    // The removed letters are gone from the text put back (no warning of them again), their
    // gap is not.
    const std::size_t shown = w.dialogs.shown.size();
    w.window.BitBtn1Click();
    EXPECT_EQ(w.window.sequences().gaps, gaps);
    for (std::size_t i = shown; i < w.dialogs.shown.size(); ++i)
        EXPECT_EQ(w.dialogs.shown[i].text.find("were removed"), std::string::npos);
    // Once the text is edited it is a new text, cleaned as it stands.
    w.window.Clear_sequence();
    w.window.view.input_box = bases;
    w.window.BitBtn1Click();
    EXPECT_EQ(w.window.sequences().gaps, std::vector<std::size_t>{});
}

TEST(DesignWindowState, ATextWithoutBasesStaysAsItWas) {
    Window w;
    const std::string text = "Hello World! 1234\r\n" + std::string(231, 'x');
    w.window.view.input_box = text;
    w.window.choose_option_a();
    w.window.view.bounds = {"1", "200", "350", "600"};
    w.window.BitBtn1Click();
    w.window.BitBtn7Click();
    EXPECT_EQ(w.window.view.input_box, text);
    EXPECT_EQ(w.window.view.bounds, (RegionBounds{"1", "200", "350", "600"}));
    EXPECT_EQ(w.window.reports(), Reports{});
    w.window.RadioButton2Click();
    EXPECT_EQ(w.window.view.settings.region_option, RegionOption::None);
    EXPECT_FALSE(w.window.view.step_start_visible);
}

// A pasted report is words, not a sequence: the window asks before it designs on its
// A, C, G and T, and takes No for an answer unless told Yes, once for those bases.
TEST(DesignWindowState, WordsAreDesignedOnOnlyWhenThePersonSaysSo) {
    const std::string words = "Primer pair one: forward at 3, reverse at 378.\r\n" + sequence_600();
    const std::string question =
        "The text holds 12 characters that no nucleotide code uses (P, I, E): it may not be a "
        "DNA sequence. Design primers on its A, C, G and T all the same?";
    for (const Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
        Window w;
        w.dialogs.answers = {answer};
        w.window.view.input_box = words;
        w.window.RadioButton2Click();
        ASSERT_FALSE(w.dialogs.shown.empty());
        EXPECT_EQ(w.dialogs.shown.front(), (UserMessage{MessageKind::Warning, question}));
        const bool goes_on = answer == Answer::Yes;
        EXPECT_EQ(w.window.view.step_start_visible, goes_on);
        EXPECT_EQ(w.window.view.input_box == words, !goes_on);
        if (!goes_on) continue;
        const std::size_t asked = w.dialogs.shown.size();
        w.window.Button5Click();
        EXPECT_FALSE(w.window.reports().short_report.empty());
        EXPECT_EQ(std::count(w.dialogs.shown.begin() + static_cast<long>(asked),
                             w.dialogs.shown.end(), UserMessage{MessageKind::Warning, question}),
                  0);
    }
    // A sequence with ambiguity letters, digits and a header is no question.
    Window w;
    w.window.view.input_box = ">seq1 from a gene\r\n1 acgtnnry " + sequence_600();
    w.window.RadioButton2Click();
    EXPECT_TRUE(w.window.view.step_start_visible);
}

TEST(DesignWindowState, ConditionsThroughTheWallaceQuestion) {
    {
        // Yes: no formula; the run start applies the defaults and runs.
        Window w;
        w.window.choose_formula(TTmFormula::WallaceIkatura);
        w.dialogs.answers = {Answer::Yes};
        w.confirm({"1", "200", "350", "600"});
        EXPECT_EQ(w.window.conditions().formula, TTmFormula::None);
        EXPECT_FALSE(w.window.conditions().confirmed);
        w.window.BitBtn7Click();
        EXPECT_EQ(w.window.conditions(),
                  (TReactionConditions{TTmFormula::None, 0.1868, 0.0008, true, {}}));
    }
    {
        // Cancel: Wetmur-Sninsky with nothing confirmed; the run start opens the dialog
        // and does not run, beyond the heading.
        Window w;
        w.window.choose_formula(TTmFormula::WallaceIkatura);
        w.dialogs.answers = {Answer::Cancel};
        w.confirm({"1", "200", "350", "600"});
        EXPECT_EQ(w.window.conditions().formula, TTmFormula::WetmurSninsky);
        w.window.BitBtn7Click();
        EXPECT_TRUE(w.window.conditions_form().visible);
        EXPECT_EQ(w.window.reports().short_report,
                  "CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\r\n\r\n");
        // "OK" with typed values, then the run goes on.
        w.window.conditions_form().wetmur_salt_item = 1;
        w.window.conditions_form().wetmur_salt_text = "186,8";
        w.window.conditions_form().primer_item = 2;
        w.window.conditions_form().primer_text = "0,5";
        w.window.conditions_form().Button1Click();
        EXPECT_EQ(w.window.conditions().salt_molar, 0.1868);
        EXPECT_EQ(w.window.conditions().primer_millimolar, 0.5);
        EXPECT_FALSE(w.window.conditions_form().visible);
    }
}

TEST(DesignWindowState, BoltonMcCarthyRychlikFixesThePrimer) {
    Window w(V::MammalNonSelective);
    w.window.choose_formula(TTmFormula::BoltonMcCarthyRychlik);
    w.confirm({"1", "200", "350", "600"});
    const ConditionsDialog& dialog = w.window.conditions_form();
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.salt_group, SaltGroup::BoltonMcCarthyRychlik);
    EXPECT_FALSE(dialog.primer_group_visible);
    EXPECT_EQ(dialog.primer_item, 0);
    EXPECT_EQ(w.window.conditions().primer_millimolar, 0.0008);
    w.window.conditions_form().Button1Click();
    EXPECT_EQ(w.window.conditions().salt_molar, 0.05);
    w.window.conditions_form().Button2Click();  // "Clear"
    EXPECT_FALSE(w.window.conditions().salt_molar.has_value());
    EXPECT_FALSE(w.window.conditions().primer_millimolar.has_value());
    EXPECT_TRUE(w.window.conditions().confirmed);  // "Clear" leaves it
}

TEST(DesignWindowState, ResetsOfClearSequenceCloseAndMenuClose) {
    const auto used = [] {
        auto w = std::make_unique<Window>(V::MammalSelective);
        w->window.load_batch_text(">a\r\nACGT\r\n");
        w->window.view.settings.filters_off = true;
        w->window.view.settings.pairing_limit = "30";
        w->window.view.ranges.shortest_amplicon = "60";
        w->window.choose_option_a();
        w->window.view.bounds = {"1", "200", "350", "600"};
        // Conditions confirmed in the form, then another formula chosen.
        w->window.choose_formula(TTmFormula::WetmurSninsky);
        ConditionsDialog& form = w->window.conditions_form();
        form.wetmur_salt_item = 0;
        form.primer_item = 0;
        form.Button1Click();
        w->window.choose_formula(TTmFormula::WallaceIkatura);
        EXPECT_EQ(w->window.conditions(),
                  (TReactionConditions{TTmFormula::WallaceIkatura, 0.1868, 0.0008, true, {}}));
        return w;
    };
    {
        auto w = used();
        w->window.Clear_sequence();
        const DesignWindow& d = w->window;
        EXPECT_FALSE(d.batch_mode());
        EXPECT_TRUE(d.view.input_box_visible);
        EXPECT_TRUE(d.view.length_button_visible);
        EXPECT_EQ(d.view.settings, TDesignSettings{});
        EXPECT_EQ(d.view.ranges, RangeBoxes{});
        EXPECT_EQ(d.conditions(), TReactionConditions{});
        EXPECT_EQ(d.view.bounds, RegionBounds{});
        EXPECT_TRUE(d.view.region_frame_visible);
    }
    {
        auto w = used();
        w->window.Close();
        const DesignWindow& d = w->window;
        EXPECT_FALSE(d.view.window_visible);
        EXPECT_FALSE(d.batch_mode());
        EXPECT_FALSE(d.view.settings.filters_off);
        EXPECT_EQ(d.view.settings.pairing_limit.text(), "45");
        // The primer concentration and the confirmation stay; formula and salt go.
        EXPECT_EQ(d.conditions(),
                  (TReactionConditions{TTmFormula::None, std::nullopt, 0.0008, true, {}}));
    }
    {
        auto w = used();
        w->window.menu_close();
        const DesignWindow& d = w->window;
        EXPECT_FALSE(d.view.window_visible);
        EXPECT_TRUE(d.batch_mode());  // the batch box is left as it was
        EXPECT_TRUE(d.view.settings.filters_off);
        EXPECT_EQ(d.view.settings.pairing_limit.text(), "45");
        EXPECT_EQ(d.view.bounds.forward_to, "200");
        EXPECT_EQ(d.view.settings.region_option, RegionOption::None);
    }
}

}  // namespace
}  // namespace cytomarin

// The design window is a client of the design entry point: driven through its controls,
// it shows what `design()` shows for the same values, and ends with the same reports,
// pairs and result files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/design.h"
#include "engine/text/number_format.h"
#include "engine/text/text_file.h"
#include "session/design_window.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// Reads a named file from the directory given by CYTOMARIN_TEST_DATA.
std::string test_text(const char* name) {
    return read_text_file(std::filesystem::path(CYTOMARIN_TEST_DATA) / name);
}

// Two records, as a person loads them.
std::string two_records() {
    // Each record is headed by a '>' line, and lines end in CR LF, as in a loaded file.
    return ">first record\r\n" + test_text("plant_like_1.txt") + "\r\n>second record\r\n" +
           test_text("plant_like_2.txt");
}

// The form answered with a typed salt and, where the formula reads one, a typed primer.
struct FormAnswer {
    // Texts typed into the form's salt and primer boxes.
    std::string salt_mm;
    std::string primer_mm;
    // The values design() is given for the same answer: "50" typed gives 0.05 here, and "0,0005"
    // gives 0.0005.
    double salt_molar;
    // Left empty for the formula that reads no primer.
    std::optional<double> primer_millimolar;
};

struct Case {
    std::string name;
    V variant;
    bool batch;
    std::optional<RegionBounds> regions;  // none: option B
    DesignStrand strand = DesignStrand::Top;
    TTmFormula formula = TTmFormula::None;
    std::optional<FormAnswer> form;
    // The nearest-neighbour formula's reaction, typed into the form as "20", "3", ...
    std::optional<NearestNeighborConditions> reaction;
    // Typed into the range boxes.
    std::optional<PairRanges> ranges;
    std::string text;
};

// Strand, formula, form, reaction and ranges keep their defaults until a case sets them.
Case make_case(std::string name, V variant, bool batch, std::optional<RegionBounds> regions,
               std::string text) {
    Case c;
    c.name = std::move(name);
    c.variant = variant;
    c.batch = batch;
    c.regions = std::move(regions);
    c.text = std::move(text);
    return c;
}

// 4 variants × 2 options × 2 modes give 16 cases, and 8 single cases follow, 24 in all.
std::vector<Case> cases() {
    const std::string pasted = test_text("plant_like_1.txt");
    const RegionBounds regions{"1", "200", "350", "600"};
    std::vector<Case> all;
    // n runs across all 16 loop cases; n % 3 == 1 holds at n = 1, 4, 7, 10 and 13, so five of them
    // use the bottom strand.
    int n = 0;
    for (const V variant :
         {V::PlantSelective, V::PlantNonSelective, V::MammalSelective, V::MammalNonSelective}) {
        for (const bool option_a : {true, false}) {
            for (const bool batch : {false, true}) {
                Case c = make_case(std::string(variant_constants(variant).report_heading) +
                                       (option_a ? ", option A" : ", option B") +
                                       (batch ? ", batch" : ", paste"),
                                   variant, batch, option_a ? std::optional(regions) : std::nullopt,
                                   batch ? two_records() : pasted);
                // Every third design on the bottom strand, so that each variant, option
                // and mode meets both strands somewhere in the table.
                c.strand = n++ % 3 == 1 ? DesignStrand::Bottom : DesignStrand::Top;
                if (c.strand == DesignStrand::Bottom) c.name += ", bottom strand";
                all.push_back(c);
            }
        }
    }
    all.push_back(make_case("a reversed forward region", V::PlantSelective, false,
                            RegionBounds{"300", "100", "350", "600"}, pasted));
    // The first 220 bases become A, so the 1–200 forward region has no candidate.
    all.push_back(make_case("no forward candidate", V::PlantSelective, false, regions,
                            std::string(220, 'A') + pasted.substr(220)));
    Case wetmur =
        make_case("the Wetmur-Sninsky form answered", V::MammalSelective, false, regions, pasted);
    wetmur.formula = TTmFormula::WetmurSninsky;
    // The window gets the primer typed with a comma, while design() gets 0.0005 directly.
    wetmur.form = FormAnswer{"50", "0,0005", 0.05, 0.0005};
    all.push_back(wetmur);
    Case bmr = make_case("the Bolton-McCarthy-Rychlik form answered", V::PlantNonSelective, true,
                         std::nullopt, two_records());
    bmr.formula = TTmFormula::BoltonMcCarthyRychlik;
    // No primer is typed, and design() gets no primer value.
    bmr.form = FormAnswer{"150", "", 0.15, std::nullopt};
    all.push_back(bmr);
    Case nearest = make_case("the nearest-neighbour reaction typed", V::MammalNonSelective, false,
                             regions, pasted);
    nearest.formula = TTmFormula::NearestNeighbor;
    nearest.reaction = NearestNeighborConditions{20, 3, 0.8, 250, SaltCorrection::Owczarzy};
    all.push_back(nearest);
    Case defaults = make_case("the nearest-neighbour reaction as the form offers it",
                              V::PlantSelective, true, std::nullopt, two_records());
    defaults.formula = TTmFormula::NearestNeighbor;
    // Equal to the default, so WindowRun leaves the form untouched; the window must then use the
    // same defaults design() is given.
    defaults.reaction = NearestNeighborConditions{};
    all.push_back(defaults);
    Case ranges = make_case("ranges typed", V::PlantSelective, false, regions, pasted);
    ranges.ranges = PairRanges{200, 800, 52, 74, 4};
    all.push_back(ranges);
    Case step_ranges =
        make_case("ranges typed, option B", V::MammalSelective, true, std::nullopt, two_records());
    step_ranges.ranges = PairRanges{250, 300, 50, 75, 5};
    all.push_back(step_ranges);
    return all;
}

// Every record a batch writes, as the window's progress follower hears them.
struct Records : RunObserver {
    // Collects each record as the window reports it; messages are ignored here because the
    // scripted dialogs record them.
    std::vector<RecordResult> designed;
    void show_message(const UserMessage&) override {}
    void record_designed(const RecordResult& record) override { designed.push_back(record); }
};

using SeenPair = std::tuple<std::string, std::string, PairPlacement, DesignStrand>;
// One inner list per record, keeping only forward, reverse, placement and strand of each pair, so
// both sides are compared on those fields alone.
std::vector<std::vector<SeenPair>> pairs_of(const std::vector<RecordResult>& records) {
    std::vector<std::vector<SeenPair>> seen;
    for (const RecordResult& record : records) {
        seen.emplace_back();
        for (const ReportedPair& p : record.pairs)
            seen.back().emplace_back(p.forward, p.reverse, p.placement, p.strand);
    }
    return seen;
}

// Reads the files in the order given, so both sides must list their result files in the same
// order.
std::vector<std::string> file_texts(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> texts;
    for (const auto& file : files)
        texts.push_back(read_text_file(file));
    return texts;
}

// The window driven as a person does: text in, strand ticked, option set up and
// confirmed, the form answered, then started.
struct WindowRun {
    // Declared before window, which is built from dialogs and then told to follow records.
    testing::ScriptedDialogs dialogs;
    Records records;
    DesignWindow window;

    explicit WindowRun(const Case& c)
        : window(c.variant, dialogs, ::testing::TempDir() + "runner_window") {
        window.follow_records_with(records);
        window.view.strand = c.strand;
        // Integers are typed with std::to_string and temperatures with format_general, while
        // design() gets the numbers themselves, so both must end with the same ranges.
        if (c.ranges) {
            window.view.ranges = {std::to_string(c.ranges->shortest_amplicon),
                                  std::to_string(c.ranges->longest_amplicon),
                                  format_general(c.ranges->lowest_tm),
                                  format_general(c.ranges->highest_tm),
                                  format_general(c.ranges->largest_tm_difference)};
        }
        // The formula is chosen before the text and option set-up, as in the messages test where
        // this replaces kNoFormula.
        window.choose_formula(c.formula);
        if (c.batch) {
            window.load_batch_text(c.text);
        } else {
            window.view.input_box = c.text;
        }
        // Option A types the bounds after choose_option_a and confirms with BitBtn1Click; option B
        // is set up by RadioButton2Click alone.
        if (c.regions) {
            window.choose_option_a();
            window.view.bounds = *c.regions;
            window.BitBtn1Click();
        } else {
            window.RadioButton2Click();
        }
        if (c.form) {
            ConditionsDialog& form = window.conditions_form();
            // This formula has its own salt box and reads no primer; item 1 selects the typed
            // salt, and primer_item 2 the typed primer.
            if (c.formula == TTmFormula::BoltonMcCarthyRychlik) {
                form.bmr_salt_item = 1;
                form.bmr_salt_text = c.form->salt_mm;
            } else {
                form.wetmur_salt_item = 1;
                form.wetmur_salt_text = c.form->salt_mm;
                form.primer_item = 2;
                form.primer_text = c.form->primer_mm;
            }
            form.Button1Click();
        }
        // The default reaction skips the form entirely, so that case shows whether the window's
        // untouched form matches design()'s defaults.
        if (c.reaction && c.reaction != NearestNeighborConditions{}) {
            ConditionsDialog& form = window.conditions_form();
            form.monovalent_text = format_general(c.reaction->monovalent_mm);
            form.magnesium_text = format_general(c.reaction->magnesium_mm);
            form.dntp_text = format_general(c.reaction->dntp_mm);
            form.oligo_text = format_general(c.reaction->oligo_nm);
            // The list index is the enum's integer value, so the enum's order must match the order
            // of the form's list.
            form.salt_correction_item = static_cast<int>(c.reaction->correction);
            form.Button1Click();
        }
        // Each option starts with its own button: BitBtn7Click for option A, Button5Click for
        // option B.
        if (c.regions) {
            window.BitBtn7Click();
        } else {
            window.Button5Click();
        }
    }
};

// Builds design()'s request from the same Case, using the parsed values wherever the window got
// typed text.
DesignRequest request_of(const Case& c) {
    DesignRequest request;
    request.variant = c.variant;
    request.text = c.text;
    request.regions = c.regions;
    // Each case ticks one strand, so only Top or Bottom is requested.
    request.strands = c.strand == DesignStrand::Top ? StrandChoice::Top : StrandChoice::Bottom;
    request.conditions.formula = c.formula;
    if (c.form) {
        request.conditions.salt_molar = c.form->salt_molar;
        request.conditions.primer_millimolar = c.form->primer_millimolar;
    }
    if (c.reaction) request.conditions.nearest_neighbor = *c.reaction;
    if (c.ranges) request.settings.ranges = *c.ranges;
    // Only batch cases give design() a results directory; single pastes are compared through their
    // pairs and reports.
    if (c.batch) request.results_directory = ::testing::TempDir() + "runner_design";
    return request;
}

TEST(DesignWindowRunner, ShowsAndFindsWhatTheEntryPointDoes) {
    // Counts pairs found by design() over all cases.
    std::size_t pairs_found = 0;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const WindowRun run(c);
        const DesignResult result = design(request_of(c));

        // The window must show exactly the messages design() returns, in the same order.
        EXPECT_EQ(run.dialogs.shown, result.messages);
        for (const RecordResult& record : result.records)
            pairs_found += record.pairs.size();
        if (c.batch) {
            EXPECT_EQ(pairs_of(run.records.designed), pairs_of(result.records));
            EXPECT_EQ(file_texts(run.window.result_files()), file_texts(result.result_files));
            EXPECT_EQ(run.window.reports(), result.reports);
        } else {
            // The pasted design's pairs are wrapped in one record so that pairs_of compares them
            // with design()'s records.
            RecordResult shown;
            shown.pairs = run.window.reported_pairs();
            EXPECT_EQ(pairs_of({shown}), pairs_of(result.records));
            EXPECT_EQ(run.window.reports(), result.reports);
        }
    }
    // Agreement on nothing would prove nothing.
    EXPECT_GT(pairs_found, 50u);
}

}  // namespace
}  // namespace cytomarin

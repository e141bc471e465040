#include "engine/candidates/candidate_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/action_error.h"
#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

TEST(CandidateStretches, ByStartThenLengthWithinTheRegion) {
    struct Case {
        std::size_t region;
        std::size_t shortest;
        std::size_t longest;
        std::size_t count;
    };
    const Case cases[] = {
        {25, 25, 40, 1},   // the whole region
        {24, 25, 40, 0},   // too short for the strict search
        {24, 20, 40, 15},  // ... while the less strict one tests 15
        {100, 25, 40, 1096}, {100, 20, 40, 1491},
        {30, 25, 30, 21},  // "25 - 30 nucleotides": starts 1 to 6
    };
    for (const auto& c : cases) {
        EXPECT_EQ(candidate_stretches(c.region, c.shortest, c.longest).size(), c.count)
            << c.region << " " << c.shortest << "-" << c.longest;
    }
    const auto stretches = candidate_stretches(27, 25, 40);
    EXPECT_EQ(stretches,
              (std::vector<Stretch>{{0, 25}, {0, 26}, {0, 27}, {1, 25}, {1, 26}, {2, 25}}));
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A plant selective site that passes every strict rule with the Wallace-Ikatura formula:
// five CHH cytosines (gap 10), no CG, two always-converted cytosines at the 3' end.
const std::string kGoodSite = "GATCAAGTTCAAGTATCAAGTGATTCATCA";

struct Fixture {
    TDesignSettings settings;
    TReactionConditions conditions{
        TTmFormula::WallaceIkatura, std::nullopt, std::nullopt, true, {}};
    PreparedSequences sequences;

    explicit Fixture(const std::string& cleaned)
        : sequences(prepare_sequences(cleaned, TDesignVariant::PlantSelective, cleaned.size())) {}
    DesignContext context() const {
        return {TDesignVariant::PlantSelective, settings, conditions, sequences};
    }
};

TEST(CandidateSearch, AcceptsAGoodSiteAndJudgesRepeatsAtTheirFirstOccurrence) {
    Fixture f("TT" + kGoodSite + "TT");
    f.settings.length_choice = LengthChoice::Max30;
    const std::string region = f.sequences.converted_sequence.substr(2, 30);
    EXPECT_TRUE(contains(Forw_group1(region, f.context()), region));

    // The same converted stretch also stands earlier, where a T of the site was a CG
    // cytosine: the candidate is judged there, and the CG fails the strict context rule.
    std::string with_cg = kGoodSite;
    with_cg[with_cg.find("TG")] = 'C';
    Fixture twice(with_cg + "TT" + kGoodSite + "TT");
    twice.settings.length_choice = LengthChoice::Max30;
    const std::string second = twice.sequences.converted_sequence.substr(32, 30);
    ASSERT_EQ(second, region);
    EXPECT_FALSE(contains(Forw_group1(second, twice.context()), region));
}

TEST(CandidateSearch, FiltersOffKeepsRunsButNotContexts) {
    // A run of eight A: the runs rule rejects it unless the filters are off.
    const std::string site = "AAAAAAAATCAAGTTCAAGTATCAAGTGATTCATCA";
    Fixture f("TT" + site + "TT");
    f.settings.length_choice = LengthChoice::Max40;
    const std::string region = f.sequences.converted_sequence.substr(2, site.size());
    const auto with_filters = Forw_group1(region, f.context());
    for (const auto& line : with_filters)
        EXPECT_EQ(line.find("AAAAAAAA"), std::string::npos);
    f.settings.filters_off = true;
    EXPECT_TRUE(contains(Forw_group1(region, f.context()), region));

    // A CG right after the site is in its context and fails whatever the filters say.
    Fixture cg("TT" + kGoodSite + "CG");
    cg.settings.filters_off = true;
    cg.settings.length_choice = LengthChoice::Max30;
    const std::string whole = cg.sequences.converted_sequence.substr(2, 30);
    EXPECT_FALSE(contains(Forw_group1(whole, cg.context()), whole));
}

TEST(CandidateSearch, ReverseCandidatesAreCutFromTheReverseRegion) {
    // The reverse primer reads the other strand: a site of the given strand whose
    // complement, read from the primer's 3' end, has what the reverse rules ask for.
    const std::string site = Rev_compl(kGoodSite);
    Fixture f("TT" + site + "TT");
    f.settings.filters_off = true;
    const std::string region = Rev_compl(f.sequences.converted_sequence.substr(2, site.size()));
    for (const auto& line : Reverse_group2(region, f.context())) {
        const auto at = f.sequences.converted_sequence.find(Rev_compl(line));
        ASSERT_NE(at, std::string::npos);
        EXPECT_GE(at, 2u);
        EXPECT_LE(at + line.size(), 2 + site.size());
    }
}

TEST(CandidateSearch, NoSiteAcrossARemovedLetter) {
    // The good site with letters that are no bases around or inside it; the region is the
    // 30 cleaned bases of the site either way.
    struct Case {
        const char* name;
        std::string raw;
        bool accepted;
    };
    const std::string head = kGoodSite.substr(0, 15);
    const std::string tail = kGoodSite.substr(15);
    const Case cases[] = {
        {"clean", "TT" + kGoodSite + "TT", true},
        {"N run inside", "TT" + head + "NNNNNNNNNN" + tail + "TT", false},
        {"one ambiguity letter inside", "TT" + head + "R" + tail + "TT", false},
        {"lower-case n inside", "TT" + head + "n" + tail + "TT", false},
        {"digits and blanks inside", "TT" + head + " 12 " + tail + "TT", true},
        {"just before", "TTN" + kGoodSite + "TT", true},
        {"just after", "TT" + kGoodSite + "NTT", true},
    };
    for (const auto& c : cases) {
        Fixture f(c.raw);
        f.settings.length_choice = LengthChoice::Max30;
        const std::string region = f.sequences.converted_sequence.substr(2, 30);
        EXPECT_EQ(contains(Forw_group1(region, f.context()), region), c.accepted) << c.name;

        // The reverse search loses exactly the sites across the gap, on the other strand.
        Fixture r(Rev_compl(f.sequences.cleaned_sequence));
        r.settings.filters_off = true;
        const std::string reverse_region = Rev_compl(r.sequences.converted_sequence);
        std::vector<std::size_t> mirrored;
        for (const std::size_t gap : f.sequences.gaps)
            mirrored.insert(mirrored.begin(), f.sequences.cleaned_sequence.size() - gap);
        std::vector<std::string> expected;
        for (const auto& line : Reverse_group2(reverse_region, r.context())) {
            const auto at = r.sequences.converted_sequence.find(Rev_compl(line));
            if (!spans_gap(mirrored, at, line.size())) expected.push_back(line);
        }
        r.sequences.gaps = mirrored;
        EXPECT_EQ(Reverse_group2(reverse_region, r.context()), expected) << c.name;
    }
}

TEST(CandidateSearch, AFormulaThatCannotComputeStopsTheSearch) {
    Fixture f("TT" + kGoodSite + "TT");
    f.conditions = {TTmFormula::BoltonMcCarthyRychlik, 0.0, 0.0008, true, {}};
    const std::string region = f.sequences.converted_sequence.substr(2, 30);
    try {
        Forw_group1(region, f.context());
        ADD_FAILURE() << "expected the logarithm of zero to stop the search";
    } catch (const ActionError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

}  // namespace
}  // namespace cytomarin

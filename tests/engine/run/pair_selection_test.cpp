#include "engine/run/pair_selection.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "engine/candidates/primer_side.h"
#include "engine/run/candidate_sides.h"
#include "engine/setup/search_regions.h"
#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// Wallace-Ikatura makes the Tm of a primer easy to set: 2 per A or T, 4 per G or C.
// This forward primer has Tm 60 and ends with T.
const std::string kForward = "GATTAGATTAGATTAGATTAGATTT";

// A 25-letter reverse primer with Tm `tm` (between 50 and 100, even), starting "ATTTT".
std::string reverse_with_tm(int tm) {
    const int gc = (tm - 50) / 2;  // each G adds 2 over an A
    std::string r = "ATTTT" + std::string(20, 'A');
    for (int i = 0; i < gc; ++i)
        r[5 + i] = 'G';
    return r;
}

struct Fixture {
    V variant = V::PlantSelective;
    TDesignSettings settings;
    TReactionConditions conditions{
        TTmFormula::WallaceIkatura, std::nullopt, std::nullopt, true, {}};
    PreparedSequences sequences;

    // The forward site at position 1, the reverse site so that the amplicon has
    // `amplicon` bases; C-free filler, so the converted sequence is the sequence.
    void place(const std::string& forward, const std::string& reverse, std::size_t amplicon) {
        const std::string site = Rev_compl(reverse);
        const std::string filler(amplicon - forward.size() - site.size(), 'T');
        const std::string s = forward + filler + site + "TTTTT";
        sequences = {s, s, s, {}, {}};
    }
    PrimerPairs pair(const std::vector<std::string>& f, const std::vector<std::string>& r) const {
        return Tmelt_btw_f_r(f, r, {variant, settings, conditions, sequences});
    }
};

TEST(PairSelection, AmpliconAndTmRules) {
    struct Case {
        const char* name;
        std::size_t amplicon;
        int reverse_tm;
        bool kept;
    };
    const Case cases[] = {
        {"amplicon 150", 150, 60, true},
        {"amplicon 149", 149, 60, false},
        {"amplicon 500", 500, 60, true},
        {"amplicon 501", 501, 60, false},
        {"difference 4", 300, 64, true},
        {"difference 6", 300, 66, false},
        {"reverse Tm 54 (difference 6)", 300, 54, false},
        {"reverse Tm 56 (difference 4)", 300, 56, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        const std::string reverse = reverse_with_tm(c.reverse_tm);
        f.place(kForward, reverse, c.amplicon);
        EXPECT_EQ(f.pair({kForward}, {reverse}).size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST(PairSelection, NoAmpliconAcrossARemovedLetter) {
    // An amplicon of 300 bases from position 1: a gap before base g (0-based) lies inside
    // when 0 < g < 300.
    struct Case {
        std::size_t gap;
        bool kept;
    };
    const Case cases[] = {{1, false}, {150, false}, {299, false}, {300, true}, {302, true}};
    for (const auto& c : cases) {
        Fixture f;
        const std::string reverse = reverse_with_tm(60);
        f.place(kForward, reverse, 300);
        f.sequences.gaps = {c.gap};
        EXPECT_EQ(f.pair({kForward}, {reverse}).size(), c.kept ? 1u : 0u) << c.gap;
    }
}

TEST(PairSelection, TmLimitsAndDifferenceAreStrict) {
    struct Case {
        const char* name;
        std::string forward;
        int reverse_tm;
        bool kept;
    };
    const std::string tm50 = "ATTTT" + std::string(20, 'A');
    const std::string tm74 = "GGGGGGGGGGGGATTTTAAAAAAAT";
    const std::string tm76 = "GGGGGGGGGGGGGTTTTAAAAAAAT";
    const Case cases[] = {
        {"both 50: not above 50", tm50, 50, false},   {"74 and 72", tm74, 72, true},
        {"76 and 74: not below 75", tm76, 74, false}, {"74 and 70: difference 4", tm74, 70, true},
        {"74 and 68: difference 6", tm74, 68, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        const std::string reverse = reverse_with_tm(c.reverse_tm);
        f.place(c.forward, reverse, 300);
        EXPECT_EQ(f.pair({c.forward}, {reverse}).size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST(PairSelection, JunctionThatFoldsBackIsRejectedUnlessFiltersAreOff) {
    // The forward primer's last letter T pairs with the reverse primer's first A; its
    // second and fifth letters and its third and fourth pair too: the three 3'-terminal
    // letters of the junction fold completely.
    std::string reverse = reverse_with_tm(60);
    reverse[0] = 'A';
    reverse[1] = 'T';
    reverse[2] = 'G';
    reverse[3] = 'C';
    reverse[4] = 'A';
    EXPECT_EQ(junction_string(kForward, reverse), "TTAGATTTACGTA");
    Fixture f;
    f.place(kForward, reverse, 300);
    EXPECT_TRUE(f.pair({kForward}, {reverse}).empty());
    f.settings.filters_off = true;
    EXPECT_EQ(f.pair({kForward}, {reverse}).size(), 1u);
}

TEST(PairSelection, ForwardMajorOrderUpToTheVariantsPairLimit) {
    Fixture f;
    const std::string r1 = reverse_with_tm(60);
    const std::string r2 = reverse_with_tm(62);
    f.place(kForward, r1, 300);
    // r2's site is not in the sequence: its amplicon is far too short.
    PrimerPairs pairs = f.pair({kForward, kForward}, {r1, r2, r1});
    EXPECT_EQ(pairs.forward, (std::vector<std::string>{kForward, kForward, kForward, kForward}));
    EXPECT_EQ(pairs.reverse, (std::vector<std::string>{r1, r1, r1, r1}));

    const std::vector<std::string> forwards(50, kForward);
    const std::vector<std::string> reverses(50, r1);
    for (const auto variant : kAllVariants) {
        f.variant = variant;
        EXPECT_EQ(f.pair(forwards, reverses).size(),
                  std::min<std::size_t>(2500, variant_constants(variant).pair_limit));
    }
}

}  // namespace
}  // namespace cytomarin

namespace cytomarin {
namespace {

// Pairing only as far as the reported pairs need gives what pairing and filtering
// everything gives, reports included.
TEST(PairSelection, FirstPairsFoundLazilyAreThoseOfTheWholePairing) {
    const std::string raw = testing::test_data("plant_like_2.txt");
    for (const auto variant : kAllVariants) {
        for (const long from : {1L, 151L, 301L}) {
            const PreparedSequences s = prepare_sequences(raw, variant, raw.size());
            TDesignSettings settings;
            settings.pairing_limit = from == 151 ? "30" : "45";
            const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
            const DesignContext context{variant, settings, conditions, s};
            const std::string forward = cut_region(s.converted_sequence, from, from + 150);
            const std::string reverse =
                cut_reverse_region(s.converted_sequence, from + 299, from + 449);

            Reports whole_reports;
            const auto f =
                find_side_candidates(forward, PrimerSide::Forward, context, whole_reports, nullptr);
            const auto r =
                find_side_candidates(reverse, PrimerSide::Reverse, context, whole_reports, nullptr);
            PrimerPairs whole;
            if (!f.empty() && !r.empty()) {
                whole = first_kept_pairs(Tmelt_btw_f_r(f, r, context), 5, context);
            }
            Reports lazy_reports;
            const FirstPairs lazy = design_first_pairs(context, forward, reverse, 5, lazy_reports);
            SCOPED_TRACE(testing::variant_label(variant) + " from " + std::to_string(from));
            EXPECT_EQ(lazy.pairs, whole);
            EXPECT_EQ(lazy.both_sides, !f.empty() && !r.empty());
            EXPECT_EQ(lazy_reports, whole_reports);
        }
    }
}

}  // namespace
}  // namespace cytomarin

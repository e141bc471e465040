#include "engine/candidates/end3_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"
#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

TEST(End3Forw, CountsCytosinesAmongTheLastTemplatePositions) {
    struct Case {
        V variant;
        const char* site_end;   // the last five bases of a 25-base site
        const char* following;  // the bases after the site
        int count;
    };
    const Case cases[] = {
        {V::PlantSelective, "CATCA", "TT", 2},
        {V::PlantSelective, "ATCAC", "GT", 0},  // the last base is a CG cytosine
        {V::PlantSelective, "ATCAC", "TG", 0},  // ... or a CHG cytosine
        {V::PlantSelective, "CCCCC", "AA", 5},
        {V::PlantSelective, "CATCA", "", 2},  // nothing to read past the sequence end
        {V::MammalSelective, "ATCAC", "GT", 0},
        {V::MammalSelective, "ATCAC", "TG", 2},  // mammals read one base on only
        {V::PlantNonSelective, "TTCGA", "TT", 1},
        {V::PlantNonSelective, "TTCAG", "TT", 1},
        {V::PlantNonSelective, "TTTAC", "GT", 5},  // a methylation-dependent 3' end
        {V::PlantNonSelective, "CGTTA", "TT", 0},  // beyond the last three
        {V::MammalNonSelective, "TTCAG", "TT", 0},
        {V::MammalNonSelective, "TTCGA", "TT", 1},
        {V::MammalNonSelective, "TTTAC", "GT", 5},
    };
    for (const auto& c : cases) {
        const std::string prefix = "GATTGATTGA";
        const std::string site = "ATTGATTGATTGATTGATT" + std::string("A") + c.site_end;
        const std::string cleaned = prefix + site + c.following;
        const PreparedSequences s = prepare_sequences(cleaned, c.variant, cleaned.size());
        EXPECT_EQ(End3_forw(prefix.size() + 1, site.size(), s, c.variant), c.count)
            << c.site_end << "|" << c.following;

        // The same bases after a stretch of a genome that ends with the site.
        const std::string stretch = prefix + site;
        const PreparedSequences g = prepare_sequences(CleanedText{stretch, {}, 0}, c.variant,
                                                      stretch.size(), {"", c.following});
        EXPECT_EQ(End3_forw(prefix.size() + 1, site.size(), g, c.variant), c.count)
            << c.site_end << " then " << c.following;
        const CytosineClasses classes(
            is_selective(c.variant) ? g.cleaned_sequence : g.modified_sequence,
            g.surroundings.after, c.variant);
        EXPECT_EQ(classes.end3_forw(prefix.size() + 1, site.size(), c.variant), c.count)
            << c.site_end << " then " << c.following;
    }
}

TEST(End3Rev, LooksAtTheFirstBasesOfTheSite) {
    struct Case {
        V variant;
        const char* site_start;  // the first bases of the site, given strand
        int count;
    };
    const Case cases[] = {
        {V::PlantSelective, "CTACTAA", 2},
        {V::PlantSelective, "CGTAAAA", 0},  // the primer's 3' end meets a CG cytosine
        {V::PlantSelective, "CAGTTTT", 0},  // ... or a CHG cytosine
        {V::MammalSelective, "CAGTTTT", 1},
        {V::PlantNonSelective, "TCGAAAA", 1},
        {V::PlantNonSelective, "CGAAAAA", 5},
        {V::PlantNonSelective, "TCAGAAA", 1},
        {V::MammalNonSelective, "TCAGAAA", 0},
        {V::MammalNonSelective, "CGAAAAA", 5},
    };
    for (const auto& c : cases) {
        // The site's last bases are full of cytosines that must not count.
        const std::string site = std::string(c.site_start) + "TTTTTTTTTTTTTCCCCCC";
        EXPECT_EQ(End3_rev(Compl(site), c.variant), c.count) << c.site_start;
    }
}

TEST(CytosineClasses, LookUpsGiveTheCountsOfTheRules) {
    std::mt19937 rng(37);
    for (int round = 0; round < 50; ++round) {
        const std::string cleaned = testing::random_text(rng, "ACGT", 200);
        for (const auto variant : kAllVariants) {
            const PreparedSequences s = prepare_sequences(cleaned, variant, cleaned.size());
            // Made for one variant, asked for all: the others are counted, not looked up.
            const CytosineClasses on_cleaned(s.cleaned_sequence, {}, V::PlantSelective);
            const CytosineClasses forward(
                is_selective(variant) ? s.cleaned_sequence : s.modified_sequence, {}, variant);
            for (std::size_t start = 1; start + 20 <= cleaned.size() + 1; start += 3) {
                for (const std::size_t length : {20u, 27u, 40u}) {
                    if (start + length > cleaned.size() + 1) continue;
                    ASSERT_EQ(forward.end3_forw(start, length, variant),
                              End3_forw(start, length, s, variant));
                    const std::string site = s.cleaned_sequence.substr(start - 1, length);
                    ASSERT_EQ(on_cleaned.end3_rev(start, variant), End3_rev(Compl(site), variant));
                }
            }
        }
    }
}

}  // namespace
}  // namespace cytomarin

#include "engine/panel/pool_conflicts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/panel/adapter_tails.h"

namespace cytomarin {
namespace {

// Tailed pairs of a small mammal panel, degenerate at their CpG sites, each on a sequence
// of its own but the last two, whose amplicons lie 50 bases apart.
std::vector<PoolPair> tailed_panel() {
    const char* primers[][2] = {
        {"AGGATAATGTGYGATTATTATTGGTAGT", "ATAAACTAACTAACCCATTAAATATAAT"},
        {"AAGTATTAATTTATTYGATTG", "ATACCTTCCTATATTACRAAT"},
        {"AGATAGTTAGATTATATAATGTAGAYGGAAATT", "AAAAACAATTTCTATAAATTACACTAATAC"},
        {"GGAATTTTTGTAYGTAAGGGTYGATTAAYGGTATTATA", "ATCTCATTAAACTAACTACTTATTAATATAAATATTAA"},
        {"TATTAAAGAATGGTTTAATTTGAAGAATATAAGATGT", "RAAAATTATATAACATTTACCRAAAAAATAT"},
        {"TTATTAAYGTATTTAGATTAATTTATTTTTYGTATTTG", "CAACTACAATACATTCTTCATAAC"},
        {"ATTAGYGAYGAATYGAATTGATTGT", "CATAAATTAATAATTCAAATCCATA"},
        {"TGTAGTAATAGTAGATATAAATTTT", "AATAATCCCATATTATACTATAAAAC"},
    };
    std::vector<PoolPair> pairs;
    for (const auto& primer : primers) {
        const std::size_t k = pairs.size();
        pairs.push_back({"chr" + std::to_string(k == 7 ? 6 : k), k == 7 ? 1250u : 1000u,
                         k == 7 ? 1400u : 1200u, std::string(kIlluminaForwardTail) + primer[0],
                         std::string(kIlluminaReverseTail) + primer[1]});
    }
    return pairs;
}

// Every 3'-end dimer of two pairs, each searched form by form, either way round.
std::vector<PoolInteraction> every_dimer(const std::vector<PoolPair>& pairs, std::size_t a,
                                         std::size_t b, const PoolRules& rules) {
    std::vector<PoolInteraction> found;
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            for (const PoolInteraction way :
                 {PoolInteraction{a, x, b, y, 0}, PoolInteraction{b, y, a, x, 0}}) {
                const auto dimer =
                    most_stable_dimer(pool_oligo(pairs[way.first_pair], way.first_oligo),
                                      pool_oligo(pairs[way.second_pair], way.second_oligo),
                                      rules.dimer, DimerReach::ThreePrimeEndOfFirst);
                if (dimer)
                    found.push_back({way.first_pair, way.first_oligo, way.second_pair,
                                     way.second_oligo, dimer->dg});
            }
        }
    }
    return found;
}

// Conflicts judged with one bounding search per dimer are the conflicts every form of
// every dimer gives, at limits below, near and above the panel's dimers.
TEST(PanelConflicts, AsEveryFormOfEveryDimerJudges) {
    const auto pairs = tailed_panel();
    const PoolRules conditions;
    std::vector<std::vector<std::vector<PoolInteraction>>> dimers(pairs.size());
    for (std::size_t a = 0; a < pairs.size(); ++a) {
        for (std::size_t b = 0; b < pairs.size(); ++b)
            dimers[a].push_back(a < b ? every_dimer(pairs, a, b, conditions)
                                      : std::vector<PoolInteraction>{});
    }
    for (const double limit : {-12.0, -8.0, -7.0, -6.0, -4.0}) {
        PoolRules rules;
        rules.max_dimer_dg = limit;
        const PanelConflicts conflicts(pairs, rules, 2);
        for (std::size_t a = 0; a < pairs.size(); ++a) {
            for (std::size_t b = a + 1; b < pairs.size(); ++b) {
                const auto& found = dimers[a][b];
                const bool expected =
                    (a == 6 && b == 7) ||
                    std::any_of(found.begin(), found.end(), [&](auto& d) { return d.dg < limit; });
                const auto& of_a = conflicts.conflicts()[a];
                EXPECT_EQ(std::count(of_a.begin(), of_a.end(), b) == 1, expected)
                    << limit << " " << a << " " << b;
            }
        }
    }
}

// The interactions a pool report shows: the most stable dimer of each two pairs, the
// most stable first, as a search of every dimer finds them.
TEST(PanelConflicts, TheMostStableInteractionsOfAPool) {
    const auto pairs = tailed_panel();
    PoolRules rules;
    rules.max_dimer_dg = -100;  // nothing too stable: every interaction stays to be shown
    const PanelConflicts conflicts(pairs, rules, 1);
    const std::vector<std::size_t> members = {0, 1, 2, 3, 4, 5, 6};
    std::vector<PoolInteraction> expected;
    for (std::size_t x = 0; x < members.size(); ++x) {
        for (std::size_t y = x + 1; y < members.size(); ++y) {
            const auto dimers = every_dimer(pairs, members[x], members[y], rules);
            const auto strongest = std::min_element(dimers.begin(), dimers.end(),
                                                    [](auto& p, auto& q) { return p.dg < q.dg; });
            if (strongest != dimers.end()) expected.push_back(*strongest);
        }
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](auto& p, auto& q) { return p.dg < q.dg; });
    for (const std::size_t count : {0u, 1u, 3u, 30u}) {
        const auto shown = conflicts.most_stable_within(members, count);
        ASSERT_EQ(shown.size(), std::min<std::size_t>(count, expected.size()));
        for (std::size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k].first_pair, expected[k].first_pair) << count << " " << k;
            EXPECT_EQ(shown[k].first_oligo, expected[k].first_oligo) << count << " " << k;
            EXPECT_EQ(shown[k].second_pair, expected[k].second_pair) << count << " " << k;
            EXPECT_EQ(shown[k].second_oligo, expected[k].second_oligo) << count << " " << k;
            EXPECT_DOUBLE_EQ(shown[k].dg, expected[k].dg) << count << " " << k;
        }
    }
}

}  // namespace
}  // namespace cytomarin

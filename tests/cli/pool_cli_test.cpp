// Pools of a panel checked independently: from the rows alone, no pool holds amplicons
// that overlap or lie within the distance; against the dimers Debian's primer3 `ntthal`
// finds (scripts/make-pool-references), no pool holds two oligos of different pairs whose
// 3'-end dimer is more stable than the limit by more than 0.5 kcal/mol.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;

// Data file names are appended straight after the trailing slash.
const std::string kData = std::string(CYTOMARIN_TEST_DATA) + "/";
// The run uses --tails illumina, and the reference dimers are keyed by tailed oligos, so the bare
// primers in the rows get these tails prepended before lookup; without them no key would match.
const std::string kForwardTail = "TCGTCGGCAGCGTCAGATGTGTATAAGAGACAG";
const std::string kReverseTail = "GTCTCGTGGGCTCGGAGATGTGTATAAGAGACAG";

// getline yields no empty final part after a trailing separator: "a\tb\t" splits into two parts,
// not three. Text ending in a newline therefore gives no blank last line.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, at);)
        parts.push_back(part);
    return parts;
}

struct PooledPair {
    std::string chrom;
    long start;
    long end;
    std::string oligos[2];
    std::string pool;
};

std::vector<PooledPair> pooled_pairs(const std::string& rows) {
    const std::vector<std::string> lines = split(rows, '\n');
    const std::vector<std::string> heading = split(lines.at(0), '\t');
    std::map<std::string, std::size_t> column;
    for (std::size_t k = 0; k < heading.size(); ++k)
        column[heading[k]] = k;
    EXPECT_EQ(heading.back(), "pool");
    std::vector<PooledPair> pairs;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::vector<std::string> fields = split(lines[k], '\t');
        // A pair without a pool ends its row in a tab, and split drops that empty last field. With
        // 8 headings such a row gives 7 fields, so an empty pool is appended.
        if (fields.size() + 1 == heading.size()) fields.emplace_back();  // no pool
        // Each oligo is stored tailed, forward then reverse, so it matches the keys of
        // reference_dimers.
        pairs.push_back({fields.at(column["chrom"]),
                         std::stol(fields.at(column["genome_start"])),
                         std::stol(fields.at(column["genome_end"])),
                         {kForwardTail + fields.at(column["forward"]),
                          kReverseTail + fields.at(column["reverse"])},
                         fields.at(column["pool"])});
    }
    return pairs;
}

// ntthal's most stable 3'-end dimer of two tailed oligos, the first's 3' end paired; none
// where it found none or took no such pair.
std::map<std::pair<std::string, std::string>, double> reference_dimers() {
    std::map<std::pair<std::string, std::string>, double> dimers;
    const std::vector<std::string> lines = split(slurp(kData + "pool_dimer_references.tsv"), '\n');
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> fields = split(lines[k], '\t');
        // Rows marked refused, or without three fields, are left out, so the test skips those
        // oligo combinations.
        if (fields.size() == 3 && fields[2] != "refused")
            dimers[{fields[0], fields[1]}] = std::stod(fields[2]);
    }
    return dimers;
}

TEST(PoolCli, NoPoolHoldsCloseAmpliconsOrStableDimers) {
    const auto dimers = reference_dimers();
    ASSERT_GT(dimers.size(), 100u);
    // -4 is the stricter limit, since more dimers are more stable than -4 than than -7.
    for (const double limit : {-7.0, -4.0}) {
        SCOPED_TRACE(limit);
        std::ostringstream limit_text;
        // A stream prints -7.0 as "-7", which is the form passed to --max-dimer-dg.
        limit_text << limit;
        const auto outcome = run_cli("pool --tails illumina --jobs 2 --max-dimer-dg " +
                                     limit_text.str() + " " + kData + "pool_panel.tsv");
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::vector<PooledPair> pairs = pooled_pairs(outcome.out);
        ASSERT_EQ(pairs.size(), 11u);
        std::size_t judged = 0;
        std::size_t kept_apart = 0;
        for (std::size_t a = 0; a < pairs.size(); ++a) {
            EXPECT_FALSE(pairs[a].pool.empty());
            for (std::size_t b = a + 1; b < pairs.size(); ++b) {
                // A key's first oligo is the one whose 3' end is paired, so (a, b) and (b, a) are
                // different dimers and both are looked up.
                for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                    for (const std::string& first : pairs[x].oligos) {
                        for (const std::string& second : pairs[y].oligos) {
                            const auto found = dimers.find({first, second});
                            if (found == dimers.end()) continue;
                            // A dimer more stable (more negative) than the limit must split its
                            // two pairs into different pools. kept_apart records that the limit
                            // actually bound something.
                            if (found->second < limit) {
                                ++kept_apart;
                                EXPECT_NE(pairs[x].pool, pairs[y].pool) << first << " " << second;
                            }
                            // judged counts the combinations that share a pool, so the test fails
                            // if no same-pool combination had a reference dimer to check.
                            if (pairs[x].pool == pairs[y].pool) {
                                ++judged;
                                EXPECT_GE(found->second, limit - 0.5) << first << " " << second;
                            }
                        }
                    }
                }
                // Distance matters only between amplicons in the same pool on the same chromosome.
                if (pairs[a].pool != pairs[b].pool || pairs[a].chrom != pairs[b].chrom) continue;
                // One amplicon must start at least 100 bases past the other's end, either way
                // round. If a ends at 5000, b must start at 5100 or later.
                EXPECT_TRUE(pairs[b].start >= pairs[a].end + 100 ||
                            pairs[a].start >= pairs[b].end + 100)
                    << a << " " << b;
            }
        }
        EXPECT_GT(judged, 0u);
        // The stricter limit must keep some dimers apart that ntthal finds, or it tests nothing.
        if (limit > -5) {
            EXPECT_GT(kept_apart, 0u);
        }
        // The report's figures: no more pools than first fit, no fewer than the bound.
        const std::vector<std::string> report = split(outcome.err, '\n');
        ASSERT_FALSE(report.empty());
        std::size_t pools = 0, first_fit = 0, bound = 0;
        // The last line on standard error carries the three counts, and a return of 3 shows that
        // all of them were parsed.
        ASSERT_EQ(std::sscanf(report.back().c_str(),
                              "Pools: %zu (first fit in the order given: %zu; no assignment "
                              "needs fewer than %zu)",
                              &pools, &first_fit, &bound),
                  3)
            << report.back();
        EXPECT_LE(pools, first_fit);
        EXPECT_GE(pools, bound);
    }
}

// A pool limit too low for the panel: the pairs no pool takes keep their rows, without a
// pool, and the report names them.
TEST(PoolCli, PairsNoPoolTakesAreReportedNotDropped) {
    const auto dir = cytomarin::testing::fresh_directory("pool_limit");
    const std::string report = (dir / "report.txt").string();
    const auto outcome =
        run_cli("pool --pools 1 --report " + report + " " + kData + "pool_panel.tsv");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<PooledPair> pairs = pooled_pairs(outcome.out);
    ASSERT_EQ(pairs.size(), 11u);
    std::size_t without = 0;
    for (const PooledPair& pair : pairs)
        without += pair.pool.empty() ? 1 : 0;
    EXPECT_EQ(without, 2u);
    // The report names the left-out pairs in order, ending with a line break.
    EXPECT_NE(slurp(report).find("No pool could take 2 pairs under the limits: t1_top_pair1 "
                                 "t2_top_pair1\n"),
              std::string::npos)
        << slurp(report);
    EXPECT_NE(outcome.err.find("warning: no pool could take 2 pairs"), std::string::npos)
        << outcome.err;
    std::filesystem::remove_all(dir);
}

TEST(PoolCli, RowsWithoutAPlaceOnAReferenceAreRefused) {
    // Example designs carry no genome place, so pool refuses their first data row with status 1.
    const auto rows = run_cli("design --quiet --example --step --format tsv");
    ASSERT_EQ(rows.status, 0);
    const auto outcome = run_cli("pool -", rows.out);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("standard input, line 2: no place on a reference"),
              std::string::npos)
        << outcome.err;
    // Rows with only forward and reverse columns lack the header column that pool requires.
    const auto no_rows = run_cli("pool -", "forward\treverse\n");
    EXPECT_NE(no_rows.err.find("the rows have no column 'header'"), std::string::npos)
        << no_rows.err;
}

}  // namespace

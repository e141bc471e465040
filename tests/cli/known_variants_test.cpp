// Known variants in genome mode, checked with bcftools on the same file: no reported primer
// keeps a common variant under its last 5 bases at the 3' end, and each row's counts are
// those bcftools finds over the same stretches under the same frequency rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "run_cli.h"
#include "sequence_fixtures.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::bases_of;
using cytomarin::testing::run_cli;
using nlohmann::json;

// Common from 1%: the INFO tag (any alternate allele), else the genotypes, else always.
const std::string kCommon =
    "INFO/AF>=0.01 || (INFO/AF=\".\" && AN=0) || (INFO/AF=\".\" && AC/AN>=0.01)";

// Runs the command through the shell and returns all of its standard output, read in 4096-byte
// chunks. A nonzero exit status fails the test, but the output read so far is still returned. If
// popen itself fails, the result is an empty string and no failure is recorded.
std::string shell_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

class KnownVariants : public ::testing::Test {
  protected:
    // chr1 joins both fixture sequences so that it is long enough for the tested region, while
    // chr2 and chr3 each reuse one of them. chr1_ keeps chr1's bases so that variants can carry
    // the true reference base and CG sites can be found.
    void SetUp() override {
        dir_ = cytomarin::testing::fresh_directory("known_variants");
        chr1_ = bases_of("plant_like_1.txt") + bases_of("plant_like_2.txt");
        std::ofstream(dir_ / "reference.fa") << ">chr1\n"
                                             << chr1_ << "\n>chr2\n"
                                             << bases_of("plant_like_2.txt") << "\n>chr3\n"
                                             << bases_of("plant_like_1.txt") << "\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A nonzero exit fails the test, yet the output is still parsed, and json::parse throws if the
    // output is not JSON.
    json design(const std::string& options) const {
        const auto o = run_cli("design --quiet --format json --variant mammal-selective --genome " +
                               (dir_ / "reference.fa").string() + " --results-dir " +
                               (dir_ / "results").string() + " " + options);
        EXPECT_EQ(o.status, 0) << o.err;
        return json::parse(o.out);
    }
    // The records of bcftools over chr1 from `from` to `to` (1-based, both included).
    std::vector<long> positions(const fs::path& file, long from, long to) const {
        std::vector<long> found;
        // An empty stretch, such as primers that leave no bases between them, returns no records
        // without running bcftools.
        if (to < from) return found;
        const std::string lines =
            shell_output("bcftools view -H -r chr1:" + std::to_string(from) + "-" +
                         std::to_string(to) + " -i '" + kCommon + "' " + file.string());
        // Each header-less record starts with CHROM and a tab, so std::stol on the text after the
        // first tab reads POS and stops at the next tab. Each record ends with a newline, so `at`
        // then moves to the start of the next record.
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t tab = lines.find('\t', at);
            found.push_back(std::stol(lines.substr(tab + 1)));
            at = lines.find('\n', at) + 1;
        }
        return found;
    }
    // A site the design reads, on the top strand: a CG's C or its G.
    bool read_site(long position) const {
        // Positions are 1-based and the string is 0-based. For "ACGT" at positions 1 to 4,
        // positions 2 (the C) and 3 (the G) are read sites. The G branch reads the base before
        // only when the base itself is a G.
        const std::size_t i = static_cast<std::size_t>(position - 1);
        return (chr1_[i] == 'C' && chr1_[i + 1] == 'G') || (chr1_[i] == 'G' && chr1_[i - 1] == 'C');
    }

    // Variants made from the pairs a design reports without them: under the first pairs'
    // 3' ends (common, rare, multi-allelic), inside primers, at the CG sites of amplicons,
    // with frequencies in the INFO tag, in genotypes or nowhere.
    fs::path write_variants(const json& rows, const std::string& format) const {
        struct Variant {
            long position;
            std::string info;
            std::string genotypes;
        };
        std::vector<Variant> variants;
        // The rows' forward primer covers genome_start+1 through this value, the primer's 3' end.
        // For example, start 100 and length 20 give 120.
        const auto forward_end = [](const json& row) {
            return row["genome_start"].get<long>() + row["forward_length"].get<long>();
        };
        // This is the first top-strand base of the reverse primer, where its 3' end lies. For
        // example, end 300 and length 22 give 279.
        const auto reverse_start = [](const json& row) {
            return row["genome_end"].get<long>() - row["reverse_length"].get<long>() + 1;
        };
        // One base inside the forward primer's last five, with AF 0.2, so it is common under
        // kCommon.
        variants.push_back({forward_end(rows[0]) - 1, "AF=0.2", "0/0\t0/0\t0/0"});
        // AF 0.001 is below 1%, so this rare variant at the reverse primer's 3' end must not move
        // that pair.
        variants.push_back({reverse_start(rows[0]), "AF=0.001", "0/0\t0/0\t0/0"});
        // Multi-allelic: the second allele's 0.3 makes the site common, because kCommon takes any
        // alternate allele.
        variants.push_back({reverse_start(rows[1]) + 2, "AF=0.001,0.3", "0/0\t0/0\t0/0"});
        // With no AF, the genotypes decide: AC/AN = 1/6, which is at least 0.01, so the variant is
        // common.
        variants.push_back({rows[1]["genome_start"].get<long>() + 3, ".", "0/1\t0/0\t0/0"});
        // With no AF and all samples 0/0, AC/AN is 0, so the variant is rare.
        variants.push_back({rows[2]["genome_start"].get<long>() + 4, ".", "0/0\t0/0\t0/0"});
        // With no AF and all genotypes missing, AN is 0, so kCommon counts the variant as common.
        variants.push_back({forward_end(rows[2]) - 3, ".", "./.\t./.\t./."});
        // Up to three CG sites between each pair's primers. The second site gets the rare AF 0.005
        // and the others the common 0.05.
        for (const auto& row : rows) {
            long sites = 0;
            for (long p = forward_end(row) + 1; p < reverse_start(row) && sites < 3; ++p) {
                if (!read_site(p)) continue;
                variants.push_back({p, sites == 1 ? "AF=0.005" : "AF=0.05", "0/0\t0/0\t0/0"});
                ++sites;
            }
        }
        // emplace keeps the first variant at a repeated position, so the primer-end variants above
        // win over site variants. The map also writes the records in position order, which
        // indexing needs.
        std::map<long, Variant> by_position;
        for (const Variant& v : variants)
            by_position.emplace(v.position, v);
        std::ofstream vcf(dir_ / "variants.vcf");
        vcf << "##fileformat=VCFv4.2\n##contig=<ID=chr1>\n##contig=<ID=chr2>\n"
               "##INFO=<ID=AF,Number=A,Type=Float,Description=\"allele frequency\">\n"
               "##FORMAT=<ID=GT,Number=1,Type=String,Description=\"genotype\">\n"
               "#CHROM\tPOS\tID\tREF\tALT\tQUAL\tFILTER\tINFO\tFORMAT\ta\tb\tc\n";
        for (const auto& [p, v] : by_position) {
            const char ref = chr1_[static_cast<std::size_t>(p - 1)];
            // Two alternates are written when INFO lists two frequencies, which matches AF's
            // Number=A. Otherwise a single base other than an A reference is used.
            const std::string alt = v.info.find(',') != std::string::npos
                                        ? std::string(ref == 'A' ? "G,T" : "A,T")
                                        : std::string(ref == 'A' ? "G" : "A");
            vcf << "chr1\t" << p << "\t.\t" << ref << "\t" << alt << "\t.\tPASS\t" << v.info
                << "\tGT\t" << v.genotypes << "\n";
        }
        vcf.close();
        // "b" gives BCF with a CSI index, and "z" gives bgzipped VCF with a tabix index. The plain
        // variants.vcf is left in place for the unindexed case.
        const fs::path out = dir_ / (format == "b" ? "variants.bcf" : "variants.vcf.gz");
        shell_output("bcftools view -O" + format + " -o " + out.string() + " " +
                     (dir_ / "variants.vcf").string() +
                     (format == "b" ? " && bcftools index " : " && bcftools index -t ") +
                     out.string());
        return out;
    }

    // A fresh directory for each test, removed in TearDown.
    fs::path dir_;
    std::string chr1_;
};

TEST_F(KnownVariants, PrimersKeepTheirEndsFreeAndRowsCountWhatBcftoolsFinds) {
    const std::string target = "--region chr1:101-1100 --step";
    const json plain = design(target);
    // write_variants reads rows 0 to 2, so three pairs are needed.
    ASSERT_GE(plain.size(), 3u);
    // Without --snps, the rows carry no variant counts.
    EXPECT_FALSE(plain[0].contains("snps_forward"));
    for (const std::string format : {"z", "b"}) {
        SCOPED_TRACE(format);
        const fs::path file = write_variants(plain, format);
        const json rows = design(target + " --snps " + file.string());
        ASSERT_FALSE(rows.empty());
        std::size_t counted = 0;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.dump());
            const long start = row["genome_start"], end = row["genome_end"];
            const long forward_end = start + row["forward_length"].get<long>();
            const long reverse_start = end - row["reverse_length"].get<long>() + 1;
            // No common variant may lie in the forward primer's last five bases or the reverse
            // primer's first five top-strand bases.
            EXPECT_TRUE(positions(file, forward_end - 4, forward_end).empty());
            EXPECT_TRUE(positions(file, reverse_start, reverse_start + 4).empty());
            EXPECT_EQ(row["snps_forward"], positions(file, start + 1, forward_end).size());
            EXPECT_EQ(row["snps_reverse"], positions(file, reverse_start, end).size());
            std::size_t sites = 0;
            // Variants between the primers count only at read sites.
            for (const long p : positions(file, forward_end + 1, reverse_start - 1))
                sites += read_site(p) ? 1 : 0;
            EXPECT_EQ(row["snp_sites"], sites);
            counted += row["snps_forward"].get<std::size_t>() +
                       row["snps_reverse"].get<std::size_t>() + sites;
        }
        // Ensures at least one count is nonzero, so the equalities above are not all 0 == 0.
        EXPECT_GT(counted, 0u);
        // The first pair's forward primer had a common variant at its 3' end.
        for (const auto& row : rows)
            EXPECT_NE(row["forward"], plain[0]["forward"]);
    }
}

TEST_F(KnownVariants, SequencesTheFileDoesNotNameStopTheRun) {
    const json plain = design("--region chr1:101-1100 --step");
    const fs::path file = write_variants(plain, "z");
    // Named in the header without records: no variants.
    const json quiet = design("--region chr2:51-560 --step --snps " + file.string());
    ASSERT_FALSE(quiet.empty());
    for (const auto& row : quiet) {
        EXPECT_EQ(row["snps_forward"], 0);
        EXPECT_EQ(row["snp_sites"], 0);
    }
    // chr3 is in the reference but not among the file's contigs, so the run fails with status 1
    // and prints nothing to standard output.
    const auto refused =
        run_cli("design --quiet --step --genome " + (dir_ / "reference.fa").string() +
                " --region chr1:101-600 --region chr3:101-500 --snps " + file.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("names no sequence 'chr3' in its header or its index"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.out, "");
    // The uncompressed, unindexed VCF written by write_variants is refused.
    const auto unindexed =
        run_cli("design --quiet --step --genome " + (dir_ / "reference.fa").string() +
                " --region chr1:101-600 --snps " + (dir_ / "variants.vcf").string());
    EXPECT_EQ(unindexed.status, 1);
    EXPECT_NE(unindexed.err.find("must be a bgzip-compressed VCF"), std::string::npos)
        << unindexed.err;
}

}  // namespace

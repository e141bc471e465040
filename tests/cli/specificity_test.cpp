// Binding sites and products in a converted genome, found through bowtie, against a direct
// scan of the converted strands written here: a genome of plant-like and mammal-like
// sequences with copies of primer sites planted on either strand and in either
// orientation, with 0 to 3 mismatches inside and outside the 3' end, and pairs planted at
// distances inside and outside the longest product counted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/action_error.h"
#include "engine/specificity/product_count.h"
#include "genome/converted_genome.h"
#include "genome/site_search.h"
#include "run_cli.h"
#include "sequence_fixtures.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::BindingSite;
using cytomarin::ConvertedGenomeSearch;
using cytomarin::PrimerSites;
using cytomarin::testing::bases_of;
using cytomarin::testing::reverse_complement;
using cytomarin::testing::run_cli;
using cytomarin::testing::shell_quoted;
using nlohmann::json;

constexpr std::size_t kSequenceLength = 60'000;
constexpr std::size_t kMaxProduct = 1000;

std::string with_every(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// Plant DNA is rich in A and T; mammal DNA has lost most of its CG to TG.
std::string random_sequence(bool plant, std::mt19937& random) {
    std::discrete_distribution<int> letter(plant ? std::initializer_list<double>{31, 19, 19, 31}
                                                 : std::initializer_list<double>{29, 21, 21, 29});
    std::string s(kSequenceLength, 'A');
    for (char& c : s)
        c = "ACGT"[letter(random)];
    for (std::size_t i = 0; !plant && i + 1 < s.size(); ++i) {
        if (s[i] == 'C' && s[i + 1] == 'G' && random() % 5 != 0) s[i] = 'T';
    }
    return s;
}

// Where a site is: the sequence, the converted strand, its leftmost base and orientation.
using Site = std::tuple<std::uint32_t, bool, std::uint32_t, bool>;

std::set<Site> as_set(const PrimerSites& sites) {
    std::set<Site> set;
    for (const BindingSite& s : sites.sites)
        set.emplace(s.sequence, s.bottom, s.start, s.reverse);
    return set;
}

// Every site of `form` on the converted strands, compared base by base.
std::set<Site> scan_sites(const std::vector<std::string>& sequences, const std::string& form,
                          int mismatches) {
    std::set<Site> sites;
    const std::string backward = reverse_complement(form);
    const std::size_t n = form.size();
    for (std::uint32_t q = 0; q < sequences.size(); ++q) {
        for (const bool bottom : {false, true}) {
            const std::string strand =
                bottom ? with_every(sequences[q], 'G', 'A') : with_every(sequences[q], 'C', 'T');
            for (const bool reverse : {false, true}) {
                const std::string& read = reverse ? backward : form;
                for (std::size_t p = 0; p + n <= strand.size(); ++p) {
                    int found = 0;
                    bool end3 = false;
                    for (std::size_t i = 0; i < n && found <= mismatches; ++i) {
                        if (strand[p + i] == read[i]) continue;
                        ++found;
                        // The primer's 3' end: the last bases read forward, the first
                        // bases of its reverse complement.
                        if (reverse ? i < 3 : i + 3 >= n) end3 = true;
                    }
                    if (found <= mismatches && !end3) {
                        sites.emplace(q, bottom, static_cast<std::uint32_t>(p), reverse);
                    }
                }
            }
        }
    }
    return sites;
}

// Products counted pair of sites by pair of sites.
std::size_t scan_products(const std::set<Site>& forward, const std::set<Site>& reverse,
                          std::size_t forward_length, std::size_t reverse_length) {
    std::set<std::tuple<std::uint32_t, bool, long, long>> places;
    const std::vector<std::pair<const std::set<Site>*, std::size_t>> primers = {
        {&forward, forward_length}, {&reverse, reverse_length}};
    for (const auto& [starts, unused] : primers) {
        for (const auto& [q, bottom, x, x_reverse] : *starts) {
            if (x_reverse) continue;
            for (const auto& [ends, length] : primers) {
                for (const auto& [q2, bottom2, p, y_reverse] : *ends) {
                    const long y = static_cast<long>(p + length) - 1;
                    if (!y_reverse || q2 != q || bottom2 != bottom) continue;
                    if (x <= y && y - x + 1 <= static_cast<long>(kMaxProduct))
                        places.emplace(q, bottom, x, y);
                }
            }
        }
    }
    return places.size();
}

// A primer's converted form: forward-like primers bind the converted top strand as read
// (A, G, T), reverse-like ones the converted bottom strand (A, C, T).
struct Primer {
    std::string form;
    bool forward_like;
};

// The test genome and what was planted in it, made once for all tests.
class Specificity : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::mt19937 random(20261213);
        for (int k = 0; k < 4; ++k)
            sequences_.push_back(random_sequence(k < 2, random));
        occupied_.assign(sequences_.size(), std::vector<bool>(kSequenceLength, false));
        for (int i = 0; i < 48; ++i) {
            const bool forward_like = i % 2 == 0;
            std::string form(18 + random() % 9, 'A');
            for (char& c : form)
                c = (forward_like ? "AGT" : "ACT")[random() % 3];
            primers_.push_back({form, forward_like});
            // Every mismatch count, with the mismatches away from the 3' end and (with
            // one or more) one of them in it, on either strand in either orientation.
            for (int mismatches = 0; mismatches <= 3; ++mismatches) {
                for (const bool in_end3 : {false, true}) {
                    if (in_end3 && mismatches == 0) continue;
                    const bool on_top = random() % 2 == 0;
                    plant(form, forward_like, on_top, mismatches, in_end3, random);
                }
            }
        }
        // Pairs of a forward-like and a reverse-like primer making products on the top
        // strand at lengths around the longest one counted.
        for (std::size_t i = 0; i + 1 < primers_.size(); i += 2) {
            const std::size_t lengths[] = {300, kMaxProduct - 1, kMaxProduct, kMaxProduct + 1,
                                           1500};
            const std::size_t length = lengths[(i / 2) % 5];
            const std::string f = primers_[i].form;
            const std::string r = reverse_complement(primers_[i + 1].form);
            const auto [q, at] = free_place(length, random);
            write(q, at, f);
            write(q, at + length - r.size(), r);
        }

        dir_ = cytomarin::testing::fresh_directory("specificity") / "-odd 'name\" x";
        fs::create_directories(dir_);
        reference_ = dir_ / "-ref 'q\".fa";
        std::ofstream out(reference_, std::ios::binary);
        for (std::size_t q = 0; q < sequences_.size(); ++q) {
            out << ">chr" << q + 1 << "\n";
            for (std::size_t i = 0; i < kSequenceLength; i += 60)
                out << sequences_[q].substr(i, 60) << "\n";
        }
        out.close();
        cytomarin::prepare_converted_genome(reference_, dir_ / "-index", 2,
                                            [](const std::string&) {});
    }
    static void TearDownTestSuite() { fs::remove_all(dir_.parent_path()); }

    // A copy of `form` (or of its reverse complement, on the bottom strand) with
    // mismatches in letters the converted strand can hold.
    static void plant(const std::string& form, bool forward_like, bool on_top, int mismatches,
                      bool in_end3, std::mt19937& random) {
        // A form binds the strand whose letters it has as read, the other strand as its
        // reverse complement.
        const bool reverse = forward_like != on_top;
        std::string copy = reverse ? reverse_complement(form) : form;
        const std::string letters = on_top ? "AGT" : "ACT";
        const std::size_t n = copy.size();
        std::set<std::size_t> places;
        // The primer's 3' end lies at the copy's end when it reads forward, else at its start.
        const auto end3 = [&](std::size_t i) { return reverse ? i < 3 : i + 3 >= n; };
        while (static_cast<int>(places.size()) < mismatches) {
            const std::size_t i = random() % n;
            const bool want_end3 = in_end3 && places.empty();
            if (end3(i) == want_end3) places.insert(i);
        }
        for (const std::size_t i : places) {
            char other = copy[i];
            while (other == copy[i])
                other = letters[random() % 3];
            copy[i] = other;
        }
        const auto [q, at] = free_place(n, random);
        write(q, at, copy);
    }

    static std::pair<std::size_t, std::size_t> free_place(std::size_t length,
                                                          std::mt19937& random) {
        for (;;) {
            const std::size_t q = random() % sequences_.size();
            const std::size_t at = 50 + random() % (kSequenceLength - length - 100);
            auto& used = occupied_[q];
            if (std::none_of(used.begin() + static_cast<long>(at) - 40,
                             used.begin() + static_cast<long>(at + length) + 40,
                             [](bool b) { return b; })) {
                return {q, at};
            }
        }
    }

    static void write(std::size_t q, std::size_t at, const std::string& bases) {
        sequences_[q].replace(at, bases.size(), bases);
        std::fill(occupied_[q].begin() + static_cast<long>(at),
                  occupied_[q].begin() + static_cast<long>(at + bases.size()), true);
    }

    static fs::path index() { return dir_ / "-index"; }

    static std::vector<std::string> forms() {
        std::vector<std::string> all;
        for (const Primer& p : primers_)
            all.push_back(p.form);
        return all;
    }

    static inline std::vector<std::string> sequences_;
    static inline std::vector<std::vector<bool>> occupied_;
    static inline std::vector<Primer> primers_;
    static inline fs::path dir_;
    static inline fs::path reference_;
};

TEST_F(Specificity, BowtieFindsEverySiteADirectScanFinds) {
    for (int mismatches = 0; mismatches <= 3; ++mismatches) {
        const ConvertedGenomeSearch search(index(), mismatches, 2);
        const std::vector<PrimerSites> found = search.find(forms());
        ASSERT_EQ(found.size(), primers_.size());
        std::size_t planted_found = 0;
        for (std::size_t i = 0; i < primers_.size(); ++i) {
            const std::set<Site> expected = scan_sites(sequences_, primers_[i].form, mismatches);
            EXPECT_TRUE(found[i].complete());
            EXPECT_EQ(as_set(found[i]), expected)
                << primers_[i].form << " with " << mismatches << " mismatches";
            planted_found += expected.size();
        }
        // The planted copies within the limit are among them: each primer has at least
        // one per mismatch count allowed.
        EXPECT_GE(planted_found, primers_.size() * static_cast<std::size_t>(mismatches + 1));
    }
}

TEST_F(Specificity, ProductsAreThoseOfTheSitesPairedOnEachStrand) {
    const int mismatches = 2;
    const ConvertedGenomeSearch search(index(), mismatches, 2);
    const std::vector<PrimerSites> found = search.find(forms());
    std::vector<std::set<Site>> scanned;
    for (const Primer& primer : primers_)
        scanned.push_back(scan_sites(sequences_, primer.form, mismatches));
    std::size_t with_products = 0;
    // Every forward-like primer with every reverse-like one, the planted pairs among them.
    for (std::size_t i = 0; i < primers_.size(); i += 2) {
        for (std::size_t j = 1; j < primers_.size(); j += 2) {
            const std::size_t expected = scan_products(
                scanned[i], scanned[j], primers_[i].form.size(), primers_[j].form.size());
            EXPECT_EQ(cytomarin::count_products(found[i], found[j], kMaxProduct), expected)
                << primers_[i].form << " / " << primers_[j].form;
            if (expected > 0) ++with_products;
        }
    }
    // The planted pairs at 300, 999 and 1000 bases make products; those at 1001 and 1500
    // do not.
    EXPECT_GE(with_products, primers_.size() / 2 * 3 / 5);
}

TEST_F(Specificity, PathsWithSpacesQuotesAndALeadingDashWork) {
    // A relative path that begins with a dash, as a person would type it in the folder.
    const fs::path here = fs::current_path();
    fs::current_path(dir_);
    const ConvertedGenomeSearch search("-index", 0, 1);
    const std::vector<PrimerSites> found = search.find({primers_[0].form});
    fs::current_path(here);
    EXPECT_EQ(as_set(found[0]), scan_sites(sequences_, primers_[0].form, 0));

    const auto again = run_cli("index " + shell_quoted(reference_.string()) + " --out " +
                               shell_quoted(index().string()));
    EXPECT_EQ(again.status, 0) << again.err;
}

TEST_F(Specificity, TheSearchLeavesNothingInItsTemporaryFolderAlsoOnError) {
    const fs::path temporary = dir_.parent_path() / "tmp";
    fs::create_directories(temporary);
    const char* before = std::getenv("TMPDIR");
    const std::string kept = before ? before : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    const ConvertedGenomeSearch search(index(), 1, 1);
    EXPECT_NO_THROW(search.find(forms()));
    EXPECT_TRUE(fs::is_empty(temporary));

    // An index that breaks between opening and searching.
    const fs::path broken = dir_.parent_path() / "broken";
    fs::copy(index(), broken);
    const ConvertedGenomeSearch doomed(broken, 1, 1);
    fs::resize_file(broken / "bottom.1.ebwt", 100);
    EXPECT_THROW(doomed.find(forms()), cytomarin::ActionError);
    EXPECT_TRUE(fs::is_empty(temporary));
    if (before) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

TEST_F(Specificity, FoldersThatHoldNoFinishedConvertedGenomeAreRefused) {
    const fs::path base = dir_.parent_path();
    const fs::path empty = base / "empty";
    fs::create_directories(empty);
    const fs::path interrupted = base / "interrupted";
    fs::copy(index(), interrupted);
    fs::remove(interrupted / "manifest.tsv");
    const fs::path no_index = base / "no-index";
    fs::copy(index(), no_index);
    fs::remove(no_index / "top.1.ebwt");
    struct Case {
        fs::path folder;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{
             {base / "missing", "is no folder"},
             {empty, "holds no converted genome"},
             {interrupted, "was interrupted"},
             {no_index, "lacks its bowtie index"},
         }) {
        try {
            ConvertedGenomeSearch(c.folder, 2, 1);
            ADD_FAILURE() << c.folder << " was accepted";
        } catch (const cytomarin::ActionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }

    // An interrupted folder is finished by the next index run, then accepted.
    const auto finished = run_cli("index " + shell_quoted(reference_.string()) + " --out " +
                                  shell_quoted(interrupted.string()));
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_NO_THROW(ConvertedGenomeSearch(interrupted, 2, 1));
}

std::vector<json> rows_of(const std::string& out) {
    std::vector<json> rows;
    for (const json& row : json::parse(out))
        rows.push_back(row);
    return rows;
}

// A target that the genome holds twice: every pair inside it makes two products.
TEST(SpecificityOfADuplicatedTarget, PairsInsideItFailOneProductAndShowTwo) {
    std::mt19937 random(7);
    const std::string target = bases_of("plant_like_1.txt") + bases_of("plant_like_2.txt");
    const fs::path dir = cytomarin::testing::fresh_directory("duplicated");
    const fs::path reference = dir / "reference.fa";
    const std::string before = random_sequence(true, random).substr(0, 5000);
    std::ofstream(reference, std::ios::binary)
        << ">chr1\n"
        << before << target << random_sequence(true, random).substr(0, 5000) << "\n>chr2\n"
        << random_sequence(true, random).substr(0, 3000) << target
        << random_sequence(true, random).substr(0, 3000) << "\n";
    const fs::path index = dir / "index";
    ASSERT_EQ(run_cli("index " + reference.string() + " --out " + index.string()).status, 0);

    const std::string design = "design --quiet --step --strand both --format json --genome " +
                               reference.string() +
                               " --region chr1:" + std::to_string(before.size() + 1) + "-" +
                               std::to_string(before.size() + target.size()) + " --results-dir " +
                               (dir / "results").string();
    const auto unchecked = run_cli(design);
    ASSERT_EQ(unchecked.status, 0) << unchecked.err;
    const std::vector<json> pairs = rows_of(unchecked.out);
    ASSERT_FALSE(pairs.empty());
    for (const json& row : pairs)
        EXPECT_TRUE(row["products"].is_null());

    const auto strict = run_cli(design + " --specificity " + index.string());
    EXPECT_EQ(strict.status, 0) << strict.err;
    EXPECT_TRUE(rows_of(strict.out).empty()) << strict.out;
    // Then the check, not the filters, is named in the report and beside it.
    const std::string region = "chr1:" + std::to_string(before.size() + 1) + "-" +
                               std::to_string(before.size() + target.size());
    const auto told = run_cli("design --step --strand both --genome " + reference.string() +
                              " --region " + region + " --results-dir " + (dir / "told").string() +
                              " --specificity " + index.string());
    ASSERT_EQ(told.status, 0) << told.err;
    for (const char* strand : {" (", " on the bottom strand ("}) {
        EXPECT_NE(told.err.find(region + ": no pair passed the specificity check" + strand),
                  std::string::npos)
            << told.err;
    }
    EXPECT_NE(cytomarin::testing::slurp(told.out.substr(0, told.out.find('\n')))
                  .find("No primer pair passed the specificity check: it turned down all "),
              std::string::npos);
    // A pasted copy of the target, designed on both strands, says it of each strand.
    const auto pasted =
        run_cli("design --step --strand both --specificity " + index.string() + " -", target);
    ASSERT_EQ(pasted.status, 0) << pasted.err;
    for (const char* strand :
         {"info: no pair passed the specificity check (",
          "info: no pair passed the specificity check on the bottom strand ("}) {
        EXPECT_EQ(cytomarin::testing::count(pasted.err, strand), 1u) << pasted.err;
    }

    const auto lenient = run_cli(design + " --specificity " + index.string() + " --max-products 2");
    EXPECT_EQ(lenient.status, 0) << lenient.err;
    const std::vector<json> checked = rows_of(lenient.out);
    ASSERT_EQ(checked.size(), pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(checked[i]["forward"], pairs[i]["forward"]);
        EXPECT_EQ(checked[i]["products"], 2);
    }
    // The short report says it after each amplicon; the first line printed names it.
    const auto text =
        run_cli(design.substr(0, design.find(" --format")) + " --genome " + reference.string() +
                " --region chr1:" + std::to_string(before.size() + 1) + "-" +
                std::to_string(before.size() + target.size()) + " --results-dir " +
                (dir / "text").string() + " --specificity " + index.string() + " --max-products 2");
    ASSERT_EQ(text.status, 0) << text.err;
    const std::string short_report =
        cytomarin::testing::slurp(text.out.substr(0, text.out.find('\n')));
    EXPECT_EQ(cytomarin::testing::count(short_report, "Products in the converted genome: 2\r\n"),
              pairs.size());
}

// bowtie's hit lines for read 0 (a 20-base form): `accepted` without a mismatch at the
// 3' end, `dropped` with one at the last base.
std::string hit_lines(std::size_t accepted, std::size_t dropped) {
    std::string lines;
    for (std::size_t k = 0; k < accepted + dropped; ++k) {
        lines += "0\t+\t0\t" + std::to_string(k * 30) + "\t" + (k < accepted ? "2:A>G" : "19:A>G") +
                 "\n";
    }
    return lines;
}

// Only the sites the 3'-end rule accepts count against a primer; the aligner's list ends
// the count only when it is full before the count is known.
TEST(SpecificityLimits, CountTheSitesTheEndRuleAccepts) {
    using Overflow = PrimerSites::Overflow;
    struct Case {
        std::size_t accepted;
        std::size_t dropped;
        Overflow overflow;
    };
    const Case cases[] = {
        {5, 10'500, Overflow::None},
        {cytomarin::kCountedSites, 50'000, Overflow::None},
        {cytomarin::kCountedSites + 1, 0, Overflow::Counted},
        {5, cytomarin::kListedSites - 5, Overflow::None},
        {5, cytomarin::kListedSites - 4, Overflow::Listed},
        {cytomarin::kCountedSites + 1, cytomarin::kListedSites, Overflow::Counted},
    };
    const std::vector<std::string> forms = {std::string(20, 'A')};
    for (const Case& c : cases) {
        std::istringstream hits(hit_lines(c.accepted, c.dropped));
        std::vector<PrimerSites> sites(1);
        cytomarin::read_bowtie_hits(hits, forms, false, sites);
        EXPECT_EQ(sites[0].overflow, c.overflow) << c.accepted << " + " << c.dropped;
        EXPECT_EQ(sites[0].sites.size(), c.overflow == Overflow::None ? c.accepted : 0)
            << c.accepted << " + " << c.dropped;
    }
}

// The same through bowtie on a genome where one primer has 10,500 copies with a mismatch at
// its 3' end and five without.
TEST(SpecificityLimits, CopiesWithAMismatchAtTheEnd3DoNotFailAPrimer) {
    std::mt19937 random(7);
    std::string primer(20, 'A');
    for (char& c : primer)
        c = "AGT"[random() % 3];
    std::string mismatched = primer;
    mismatched.back() = primer.back() == 'A' ? 'G' : 'A';
    std::string genome;
    for (std::size_t k = 0; k < 10'505; ++k) {
        genome += k < 5 ? primer : mismatched;
        for (int i = 0; i < 12; ++i)
            genome += "ACGT"[random() % 4];
    }
    const fs::path dir = cytomarin::testing::fresh_directory("specificity_limits");
    {
        std::ofstream out(dir / "ref.fa", std::ios::binary);
        out << ">chr1\n";
        for (std::size_t i = 0; i < genome.size(); i += 60)
            out << genome.substr(i, 60) << "\n";
    }
    cytomarin::prepare_converted_genome(dir / "ref.fa", dir / "index", 2,
                                        [](const std::string&) {});
    const ConvertedGenomeSearch search(dir / "index", 2, 2);
    const PrimerSites found = search.find({primer}).front();
    EXPECT_TRUE(found.complete());
    std::size_t exact = 0;
    for (const BindingSite& site : found.sites)
        exact += !site.bottom && !site.reverse && site.start % 32 == 0 && site.start < 5 * 32;
    EXPECT_EQ(exact, 5u);
    EXPECT_LT(found.sites.size(), 100u);
    fs::remove_all(dir);
}

TEST(SpecificityOptions, AreRefusedWithoutAFolderOrOutOfRange) {
    for (const std::string options :
         {"--mismatches 1", "--specificity x --mismatches 4", "--specificity x --max-product 0"}) {
        const auto refused = run_cli("design --step --example " + options);
        EXPECT_NE(refused.status, 0) << options;
        EXPECT_TRUE(refused.out.empty()) << options;
    }
    const auto missing = run_cli("design --step --example --specificity /nonexistent/index");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("'/nonexistent/index' is no folder"), std::string::npos)
        << missing.err;
}

}  // namespace

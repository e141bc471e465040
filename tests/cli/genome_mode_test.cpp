// Genome mode and the two converted strands, checked against the reference itself: every
// reported primer is where its coordinates say, converted as bisulfite converts that
// strand, and its amplicon covers what it is asked to.
#include <gtest/gtest.h>
#include <htslib/bgzf.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/setup/bisulfite_conversion.h"
#include "engine/targets/genome_target.h"
#include "genome/reference_genome.h"
#include "genome/target_records.h"
#include "run_cli.h"
#include "sequence_fixtures.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::bases_of;
using cytomarin::testing::reverse_complement;
using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;
using nlohmann::json;

// Reads a strand as full conversion leaves it: every upper-case C becomes T and lower-case letters
// are left alone, so callers pass upper-cased text.
std::string converted(std::string s) {
    std::replace(s.begin(), s.end(), 'C', 'T');
    return s;
}

// Upper-cases byte by byte; the cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Three sequences: two of primer-friendly bases, one with a soft-masked stretch and a run
// of N inside, and one too short for anything.
std::map<std::string, std::string> reference_sequences() {
    // chrA is the two fixture sequences end to end. chrB starts with a copy of the second whose
    // zero-based bases 100 to 299 are lower-cased, then 20 N, then the first. That makes chrB 20
    // bases longer than chrA, 1220 against 1200.
    const std::string one = bases_of("plant_like_1.txt");
    const std::string two = bases_of("plant_like_2.txt");
    std::string masked = two;
    std::transform(masked.begin() + 100, masked.begin() + 300, masked.begin() + 100,
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return {{"chrA", one + two}, {"chrB", masked + std::string(20, 'N') + one}, {"chrC", "ACGT"}};
}

// Each header carries a description after the name, and bases are cut into lines of 60, so the
// 1200 bases of chrA give 20 full lines. Sequences come out in the map's sorted order of names.
std::string fasta_text(const std::map<std::string, std::string>& sequences) {
    std::string text;
    for (const auto& [name, bases] : sequences) {
        text += ">" + name + " made by the test\n";
        for (std::size_t i = 0; i < bases.size(); i += 60)
            text += bases.substr(i, 60) + "\n";
    }
    return text;
}

fs::path write_plain(const fs::path& dir, const std::string& text) {
    const fs::path path = dir / "reference.fa";
    // Opened binary so no newline is translated. Each call writes the same name, so a second call
    // overwrites the reference in place.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

fs::path write_bgzip(const fs::path& dir, const std::string& text) {
    const fs::path path = dir / "reference.fa.gz";
    BGZF* out = bgzf_open(path.c_str(), "w");
    // EXPECT rather than ASSERT, since ASSERT only compiles in functions returning void. A failed
    // open or short write is recorded and the path is still returned.
    EXPECT_NE(out, nullptr);
    EXPECT_EQ(bgzf_write(out, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    bgzf_close(out);
    return path;
}

struct Sites {
    std::size_t cg = 0, chg = 0, chh = 0;
};
// Counts the contexts of upper-case C on one strand: CG when G follows, else CHG when G is two on,
// else CHH. "CAG" counts one CHG and "CAA" one CHH. A C in the last two places that is not
// followed by G has no third base and is counted in none.
Sites direct_count(const std::string& s) {
    Sites n;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != 'C') continue;
        if (i + 1 < s.size() && s[i + 1] == 'G') {
            ++n.cg;
        } else if (i + 2 < s.size()) {
            ++(s[i + 2] == 'G' ? n.chg : n.chh);
        }
    }
    return n;
}

// Every row's primers and amplicon against the reference: where the coordinates put
// them, on the strand the row names.
void expect_on_reference(const json& row, const std::map<std::string, std::string>& reference,
                         bool cpg_only) {
    SCOPED_TRACE(row.dump());
    const std::string& top = reference.at(row["chrom"].get<std::string>());
    // Coordinates are zero-based and half-open: start 100 and end 350 take substr(100, 250), and
    // that width must equal amplicon_length.
    const std::size_t start = row["genome_start"], end = row["genome_end"];
    ASSERT_EQ(end - start, row["amplicon_length"].get<std::size_t>());
    const std::string stretch = upper(top.substr(start, end - start));
    // Checked after upper-casing, so soft-masked bases count as bases; no amplicon may cross
    // chrB's run of N.
    ASSERT_EQ(stretch.find('N'), std::string::npos);
    // A minus-strand row designs on the bottom strand, whose amplicon reads as the reverse
    // complement of the top stretch.
    const std::string amplicon = row["strand"] == "+" ? stretch : reverse_complement(stretch);
    const std::string forward = row["forward"], reverse = row["reverse"];
    const std::string forward_site = amplicon.substr(0, forward.size());
    // The reverse primer binds the amplicon's end on the other strand, so its site is that end
    // reverse-complemented, read in the primer's own direction.
    const std::string reverse_site =
        reverse_complement(amplicon.substr(amplicon.size() - reverse.size()));
    std::string forward_converted = forward, reverse_converted = reverse;
    // Y in the forward primer is read as T and R in the reverse as A, to match a fully converted
    // strand.
    std::replace(forward_converted.begin(), forward_converted.end(), 'Y', 'T');
    std::replace(reverse_converted.begin(), reverse_converted.end(), 'R', 'A');
    EXPECT_EQ(forward_converted, converted(forward_site));
    // The reverse site's reverse complement lies on the designed strand. Converting that and
    // turning it back makes each G of the site whose partner C became T into A.
    EXPECT_EQ(reverse_converted, reverse_complement(converted(reverse_complement(reverse_site))));
    // Y stands on a cytosine of the designed strand, R across from one.
    for (std::size_t i = 0; i < forward.size(); ++i) {
        if (forward[i] != 'Y') continue;
        EXPECT_EQ(forward_site[i], 'C');
        // The mammal-selective runs pass cpg_only, so each Y must also be followed by a G in the
        // amplicon.
        if (cpg_only) {
            EXPECT_EQ(amplicon[i + 1], 'G');
        }
    }
    for (std::size_t i = 0; i < reverse.size(); ++i) {
        // An R sits across from a designed-strand C, which is a G in the reverse site.
        if (reverse[i] == 'R') {
            EXPECT_EQ(reverse_site[i], 'G');
        }
    }
    // The row's site counts must match a direct count over the designed strand's amplicon.
    const Sites sites = direct_count(amplicon);
    EXPECT_EQ(row["cg"], sites.cg);
    EXPECT_EQ(row["chg"], sites.chg);
    EXPECT_EQ(row["chh"], sites.chh);
}

class GenomeMode : public ::testing::Test {
  protected:
    // Each test gets an empty folder holding the same reference written plain and with bgzip. It
    // also gets a targets.bed whose three targets follow a header line and a comment, the last
    // target without a name.
    void SetUp() override {
        dir_ = cytomarin::testing::fresh_directory("genome_mode");
        reference_ = reference_sequences();
        const std::string text = fasta_text(reference_);
        plain_ = write_plain(dir_, text);
        compressed_ = write_bgzip(dir_, text);
        std::ofstream(dir_ / "targets.bed")
            << "chrom\tstart\tend\tname\n# targets of the test\n"
            << "chrA\t100\t500\tfirst\nchrB\t150\t1100\tacross_masked_and_n\nchrA\t700\t1150\n";
    }
    json design(const std::string& arguments, const fs::path& reference) {
        // Every design here must exit 0, and an empty stdout is read as no rows.
        const auto outcome =
            run_cli("design --quiet --format json --results-dir " + (dir_ / "results").string() +
                    " --genome " + reference.string() + " " + arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return json::parse(outcome.out.empty() ? "[]" : outcome.out);
    }

    fs::path dir_, plain_, compressed_;
    std::map<std::string, std::string> reference_;
};

TEST_F(GenomeMode, EveryPrimerOfEitherStrandIsWhereItsCoordinatesSay) {
    // mammal-selective rows are checked as CpG-only, the plant-selective ones are not.
    for (const std::string variant : {"plant-selective", "mammal-selective"}) {
        SCOPED_TRACE(variant);
        const std::string run = "--variant " + variant + " --regions " +
                                (dir_ / "targets.bed").string() + " --flank 60 --strand both ";
        std::map<std::string, std::size_t> strands;
        // Each variant runs once in step mode and once with fixed forward and reverse ranges.
        for (const std::string option : {"--step", "--forward 1:250 --reverse 300:600"}) {
            const json rows = design(run + option, plain_);
            for (const json& row : rows) {
                expect_on_reference(row, reference_, variant == "mammal-selective");
                // Rows are counted per strand, so both strands are seen to give pairs.
                ++strands[row["strand"]];
            }
            // The compressed reference gives the same rows.
            EXPECT_EQ(design(run + option, compressed_), rows);
        }
        EXPECT_GT(strands["+"], 0u);
        EXPECT_GT(strands["-"], 0u);
    }
}

TEST_F(GenomeMode, CoveringAmpliconsCoverTheirTargets) {
    // Regions count from 1 and include both ends. So chrA:301-420 must lie inside an amplicon with
    // zero-based start at most 300 and end at least 420. Record 1 is the chrA target and any other
    // is the chrB one.
    const json rows = design(
        "--region chrA:301-420 --region chrB:701-800 --flank 150 "
        "--cover-target --strand both",
        plain_);
    ASSERT_FALSE(rows.empty());
    for (const json& row : rows) {
        expect_on_reference(row, reference_, false);
        const bool first = row["record"] == 1;
        EXPECT_LE(row["genome_start"].get<std::size_t>(), first ? 300u : 700u) << row.dump();
        EXPECT_GE(row["genome_end"].get<std::size_t>(), first ? 420u : 800u) << row.dump();
    }
}

TEST_F(GenomeMode, BedLinesAndAmpliconsFollowTheRows) {
    // Flank 0 and step mode over chrA's bases 101 to 1100. The same options feed the JSON run and
    // the BED run, so their rows line up one to one.
    const std::string run = "--region chrA:101-1100 --flank 0 --step --strand both";
    const json rows = design(run, plain_);
    const auto bed = run_cli("design --quiet --format bed --genome " + plain_.string() + " " + run +
                             " --results-dir " + (dir_ / "results").string() + " --amplicons " +
                             (dir_ / "amplicons.fa").string());
    ASSERT_EQ(bed.status, 0) << bed.err;
    // Each pair gives three BED lines, forward, reverse and amplicon, in the order of the JSON
    // rows.
    ASSERT_EQ(cytomarin::testing::count(bed.out, "\n"), 3 * rows.size());
    std::istringstream lines(bed.out);
    const std::string fasta = slurp((dir_ / "amplicons.fa").string());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::string f, r, a;
        std::getline(lines, f);
        std::getline(lines, r);
        std::getline(lines, a);
        // Names come from the region text and the pair's place counted from 1, so the third row is
        // "chrA:101-1100_pair3".
        const std::string name = "chrA:101-1100_pair" + std::to_string(k + 1);
        const std::string strand = rows[k]["strand"];
        EXPECT_EQ(a, "chrA\t" + std::to_string(rows[k]["genome_start"].get<int>()) + "\t" +
                         std::to_string(rows[k]["genome_end"].get<int>()) + "\t" + name +
                         "_amplicon\t0\t" + strand);
        // Only the ends of the primer lines are checked: name, score 0 and strand.
        EXPECT_TRUE(f.ends_with(name + "_F\t0\t" + strand)) << f;
        EXPECT_TRUE(r.ends_with(name + "_R\t0\t" + strand)) << r;
        // The amplicon FASTA must hold a record per pair headed by its name and a chrA location.
        EXPECT_NE(fasta.find(">" + name + " chrA:"), std::string::npos);
    }
}

TEST_F(GenomeMode, TargetsThatAreNotThereStopBeforeAnythingIsDesigned) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // Each bad target must stop the run with status 1, its own message and nothing on stdout. The
    // three are a sequence the reference lacks, an end past chrA's 1200 bases, and a bound that is
    // not a number.
    const Case cases[] = {
        {"--region chrZ:1-500 --step", "--region chrZ:1-500: the reference has no sequence 'chrZ'"},
        {"--region chrA:1-5000 --step", "reaches beyond the end of chrA (1200 bases)"},
        {"--region chrA:1-x --step", "--region 'chrA:1-x': FROM and TO are whole numbers"},
    };
    for (const Case& c : cases) {
        const auto outcome = run_cli("design --results-dir " + (dir_ / "results").string() +
                                     " --genome " + plain_.string() + " " + c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
    // A .fa.gz whose bytes are not a bgzip file must be refused with a message about bgzip.
    std::ofstream(dir_ / "not_bgzip.fa.gz") << "\x1f\x8b\x08 not really";
    const auto outcome = run_cli("design --step --region chrA:1-500 --genome " +
                                 (dir_ / "not_bgzip.fa.gz").string());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("must be compressed with bgzip"), std::string::npos) << outcome.err;
}

// A reference an index cannot serve is refused with the reason, on every run: the index
// made for it does not stay to hide the fault the next time.
TEST(GenomeReference, FaultsOfLayoutAreToldEveryTime) {
    const fs::path dir = cytomarin::testing::fresh_directory("reference_layout");
    const std::string lines = "ACGTACGTAC\nACGTACGTAC\n";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"two of a name", ">chr1\n" + lines + ">chr2\n" + lines + ">chr1 again\n" + lines,
         "it has two sequences named 'chr1' (lines 1 and 7)"},
        {"a short line inside", ">chr1\nACGTACGTAC\nACGT\n" + lines,
         "sequence 'chr1' has lines of different lengths (line 3 holds 4 characters, the lines "
         "before it 10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each fault is tried plain and bgzip-compressed, and each twice, so the second run meets
        // whatever the first left beside the reference.
        for (const fs::path& reference : {write_plain(dir, c.text), write_bgzip(dir, c.text)}) {
            for (int run = 0; run < 2; ++run) {
                const auto outcome =
                    run_cli("design --step --region chr1:1-20 --results-dir " +
                            (dir / "results").string() + " --genome " + reference.string());
                EXPECT_EQ(outcome.status, 1);
                EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
            }
        }
    }
    fs::remove_all(dir);
}

// A reference written again in place is read as it now is, not through the index made for
// the file before it.
TEST(GenomeReference, AReferenceWrittenAgainIsIndexedAgain) {
    const fs::path dir = cytomarin::testing::fresh_directory("reference_again");
    const std::string before = ">chr1\nACGTACGTAC\nACGTACGTAC\n";
    const std::string after = ">chr1\nTTTTTTTTTTTT\nTTTTTTTTTTTT\nTTTTTTTTTTTT\n>chr2\nACGT\n";
    for (const auto write : {write_plain, write_bgzip}) {
        const fs::path reference = write(dir, before);
        // Two lines of 10 give chr1 20 bases.
        EXPECT_EQ(cytomarin::ReferenceGenome(reference).length("chr1"), 20u);
        // Rewrites the same path: chr1 grows to three lines of 12, which is 36 bases, and a chr2
        // of 4 appears.
        write(dir, after);
        // Written again a little later than its index, as a rerun of a generator leaves it.
        fs::last_write_time(
            reference, fs::last_write_time(reference.string() + ".fai") + std::chrono::seconds(2));
        const cytomarin::ReferenceGenome again(reference);
        EXPECT_EQ(again.length("chr1"), 36u) << reference;
        EXPECT_EQ(again.fetch("chr2", 0, 4), "ACGT") << reference;
    }
    fs::remove_all(dir);
}

// A flank a sequence's end cuts short is told, even in a quiet run; one with room is not.
TEST_F(GenomeMode, FlanksCutShortAreTold) {
    // Traced: chrA:51-500 starts at zero-based 50, leaving 50 of 200 flank bases. chrB:700-1050
    // ends 170 before chrB's 1220. chrA:300-900 has 299 bases before it and 300 after, so it gets
    // no line.
    const auto outcome = run_cli("design --quiet --step --format tsv --flank 200 --results-dir " +
                                 (dir_ / "results").string() + " --genome " + plain_.string() +
                                 " --region chrA:51-500 --region chrA:300-900 --region "
                                 "chrB:700-1050");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // stderr must hold exactly the two warnings, in the order of the regions.
    EXPECT_EQ(outcome.err,
              "warning: chrA:51-500: the flank before it is cut to 50 of 200 bases by the start "
              "of chrA\n"
              "warning: chrB:700-1050: the flank after it is cut to 170 of 200 bases by the "
              "end of chrB\n");
}

// A BED file saved with a byte-order mark reads as without it; one without a target is
// an error rather than a run that designs nothing.
TEST_F(GenomeMode, BedFilesAsEditorsSaveThem) {
    const auto design = [&](const std::string& bed) {
        // Each call overwrites t.bed, so every run reads only the BED text it is given.
        std::ofstream(dir_ / "t.bed", std::ios::binary) << bed;
        return run_cli("design --quiet --step --format tsv --results-dir " +
                       (dir_ / "results").string() + " --genome " + plain_.string() +
                       " --regions " + (dir_ / "t.bed").string());
    };
    const auto plain = design("chrA\t100\t700\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(design("\xEF\xBB\xBF"
                     "chrA\t100\t700\n")
                  .out,
              plain.out);
    // Neither an empty file nor one of only a comment and a track line holds a target. Both must
    // exit 1 with nothing on stdout.
    for (const std::string bed : {"", "# promoters\ntrack name=none\n"}) {
        const auto outcome = design(bed);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find("t.bed: no target in it"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

// The contexts at a target's ends are the reference's: the kept bases around it (across
// letters that are not bases), none past a sequence's end, traded and complemented on the
// bottom strand.
TEST(GenomeTargets, TheBasesAroundATargetComeFromTheReference) {
    using cytomarin::Surroundings;
    const fs::path dir = cytomarin::testing::fresh_directory("surroundings");
    //                                    1234567890123456789
    const std::string text = ">chr1\nAAAAAACTTACCGTTTTT\n>chr2\nACNNGTCCCCANNGA\n>chr3\nACGTAC\n";
    const cytomarin::ReferenceGenome reference(write_plain(dir, text));
    struct Case {
        const char* region;
        std::size_t flank;
        Surroundings top;
        Surroundings bottom;
    };
    // Take chr2:7-10 with no flank. The target is CCCC, the two bases before it are GT, and after
    // it come A, two N skipped, then G, giving AG. The bottom pair swaps sides and
    // reverse-complements each. Flank 2 on chr1:8-10 reaches the same stretch as chr1:6-12.
    // chr3:1-6 is the whole sequence, so nothing lies around it, while chr3:2-5 has one base on
    // each side.
    const Case cases[] = {
        {"chr1:6-12", 0, {"AA", "GT"}, {"AC", "TT"}},  // ends two bases before a CG: ...CC|GT
        {"chr1:8-10", 2, {"AA", "GT"}, {"AC", "TT"}}, {"chr2:7-10", 0, {"GT", "AG"}, {"CT", "AC"}},
        {"chr3:1-6", 0, {"", ""}, {"", ""}},          {"chr3:2-5", 0, {"A", "C"}, {"G", "T"}},
    };
    for (const Case& c : cases) {
        // Each case builds records from one parsed region and its flank and takes the first
        // record.
        cytomarin::TargetRecords records(reference, {cytomarin::parse_region(c.region)}, c.flank,
                                         false);
        const auto record = records.next();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->surroundings, c.top) << c.region;
        EXPECT_EQ(record->surroundings.on_other_strand(), c.bottom) << c.region;
    }

    // The stretch's last C reads as the CpG it is in the reference.
    cytomarin::TargetRecords records(reference, {cytomarin::parse_region("chr1:6-12")}, 0, false);
    // chr1:6-12 is ACTTACC and the reference's next base is G. Mammal-selective turns the Cs at 7
    // and 11 to T and keeps 12, the C of the CG. Plant-selective also keeps 11, the C of CCG, and
    // turns only 7, whose context CTT has no G.
    const auto record = records.next();
    const auto modified = [&](cytomarin::TDesignVariant variant) {
        // The cleaned body, its full length and the reference surroundings go in; only
        // modified_sequence is compared.
        return cytomarin::prepare_sequences(cytomarin::clean_with_gaps(record->body), variant,
                                            record->body.size(), record->surroundings)
            .modified_sequence;
    };
    EXPECT_EQ(modified(cytomarin::TDesignVariant::MammalSelective), "ATTTATC");
    EXPECT_EQ(modified(cytomarin::TDesignVariant::PlantSelective), "ATTTACC");
    fs::remove_all(dir);
}

// A bottom-strand design is the top-strand design of the reverse-complemented text; both
// strands give the top rows, then the bottom ones.
TEST(Strands, TheBottomStrandIsTheTopOfTheReverseComplement) {
    const std::string text = bases_of("plant_like_1.txt");
    const fs::path dir = cytomarin::testing::fresh_directory("strands");
    // Runs a design on the text given on stdin and drops each row's strand field. A bottom design
    // and the top design of the reversed text differ in that field, so it is dropped to compare
    // them on all else.
    const auto rows = [&](const std::string& arguments, const std::string& input) {
        const auto outcome = run_cli(
            "design --quiet --format json --results-dir " + dir.string() + " " + arguments + " -",
            input);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        json found = json::parse(outcome.out);
        for (json& row : found)
            row.erase("strand");
        return found;
    };
    for (const std::string option : {"--step", "--forward 1:200 --reverse 350:600"}) {
        for (const bool records : {false, true}) {
            SCOPED_TRACE(option + (records ? ", records" : ", pasted"));
            // Each option is tried on pasted bases and on the same bases under a one-record
            // header.
            const std::string head = records ? ">one\n" : "";
            const json top = rows(option + " --strand top", head + text);
            const json bottom = rows(option + " --strand bottom", head + text);
            EXPECT_EQ(bottom, rows(option + " --strand top", head + reverse_complement(text)));
            json both = top;
            both.insert(both.end(), bottom.begin(), bottom.end());
            EXPECT_EQ(rows(option + " --strand both", head + text), both);
            // At least one strand must yield pairs, so the comparisons above are not between empty
            // lists.
            EXPECT_FALSE(top.empty() && bottom.empty());
        }
    }
    // Both strands of one text are set up alike: what the set-up says is said once.
    for (const std::string option : {"--step", "--forward 1:200 --reverse 350:600"}) {
        // Run without --quiet, so the set-up lines reach stderr at all.
        const auto both = run_cli(
            "design --strand both --results-dir " + dir.string() + " " + option + " -", text);
        for (const std::string line :
             {"info: The analysis could take a while, in case of big amount of primer "
              "combinations. Please, have a patience.\n",
              "info: You did not choose any option for temperature counting."}) {
            EXPECT_EQ(cytomarin::testing::count(both.err, line), 1u) << option << both.err;
        }
    }
}

}  // namespace

namespace {

// Gathers the bases of the record whose header line is exactly ">" and the name. A header with a
// description does not match, and a missing name gives an empty string.
std::string fasta_bases(const std::string& path, const std::string& name) {
    std::istringstream lines(cytomarin::testing::slurp(path));
    std::string line, bases;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.starts_with('>')) {
            inside = line == ">" + name;
        } else if (inside) {
            bases += line;
        }
    }
    return bases;
}

TEST_F(GenomeMode, TheConvertedGenomeIsMadeOnceAndOnlyForItsReference) {
    const fs::path index = dir_ / "index";
    const auto first = run_cli("index " + plain_.string() + " --out " + index.string());
    ASSERT_EQ(first.status, 0) << first.err;
    for (const auto& [name, bases] : reference_) {
        // Expected forms are built from the upper-cased reference, so chrB's soft-masked stretch
        // comes out upper case. The top strand has every C as T, and the bottom every G as A.
        std::string top = upper(bases), bottom = upper(bases);
        std::replace(top.begin(), top.end(), 'C', 'T');
        std::replace(bottom.begin(), bottom.end(), 'G', 'A');
        EXPECT_EQ(fasta_bases((index / "top.fa").string(), name), top) << name;
        EXPECT_EQ(fasta_bases((index / "bottom.fa").string(), name), bottom) << name;
    }
    const std::string manifest = slurp((index / "manifest.tsv").string());
    // The manifest must list chrA at its 1200 bases.
    EXPECT_NE(manifest.find("sequence\tchrA\t1200\n"), std::string::npos) << manifest;
    EXPECT_TRUE(fs::exists(index / "top.1.ebwt"));
    EXPECT_TRUE(fs::exists(index / "bottom.1.ebwt"));

    // Again on the same reference: the folder is kept as it is.
    const auto built_at = fs::last_write_time(index / "top.1.ebwt");
    // The write time of one built file shows whether the second index run rebuilt it; it must stay
    // as it was.
    const auto again = run_cli("index " + plain_.string() + " --out " + index.string());
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(fs::last_write_time(index / "top.1.ebwt"), built_at);

    // Another reference is refused, and the folder stays that of the first.
    std::ofstream(dir_ / "other.fa") << ">other\nACGTACGTACGTACGTACGT\n";
    const auto other =
        run_cli("index " + (dir_ / "other.fa").string() + " --out " + index.string());
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("holds the converted genome of"), std::string::npos) << other.err;
    EXPECT_EQ(slurp((index / "manifest.tsv").string()), manifest);
}

// A design reads the whole reference to know the folder was made from it; it notes a match
// so that later designs need not, but a reference written again is read again.
TEST_F(GenomeMode, ADesignRefusesAConvertedGenomeOfAnotherReference) {
    const fs::path index = dir_ / "index";
    // The first design leaves verified.tsv in the folder, and the second runs with it present and
    // must still exit 0.
    ASSERT_EQ(run_cli("index " + plain_.string() + " --out " + index.string()).status, 0);
    const std::string run =
        "--regions " + (dir_ / "targets.bed").string() + " --step --specificity " + index.string();
    design(run, plain_);
    EXPECT_TRUE(fs::exists(index / "verified.tsv"));
    design(run, plain_);

    // One base changed, the length kept.
    std::string text = cytomarin::testing::slurp(plain_.string());
    // The tenth character after the first newline lies in chrA's first line of bases. It becomes C
    // if it was A and A otherwise, so the file keeps its size.
    const std::size_t at = text.find('\n') + 10;
    text[at] = text[at] == 'A' ? 'C' : 'A';
    std::ofstream(plain_, std::ios::binary | std::ios::trunc) << text;
    // The write time is moved a second on, so the rewrite does not share the time the earlier
    // designs saw.
    fs::last_write_time(plain_, fs::last_write_time(plain_) + std::chrono::seconds(1));
    // With a fresh results folder, the design must now fail with the same message the index
    // command gives for another reference.
    const auto changed = run_cli("design --quiet --results-dir " + (dir_ / "changed").string() +
                                 " --genome " + plain_.string() + " " + run);
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(changed.err.find("holds the converted genome of"), std::string::npos) << changed.err;
}

}  // namespace

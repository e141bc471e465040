/*
 * Runs the design subcommand through run_cli on the test sequences and checks its output against
 * facts worked out here. The checks cover result files, reports, and TSV and JSON rows; Tm values
 * from the tm subcommand and dimer Tm from the dimer subcommand; and bisulfite and MSP templates
 * rebuilt from the input letters. Most tests parse JSON rows with nlohmann::json, test every row
 * against the ranges or limits its run was given, and count rows so that an empty result cannot
 * pass. Refused options are checked by status 2 and the start of the message, and failing runs by
 * status 1.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::count;
using cytomarin::testing::Outcome;
using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;

// Path of the test sequence that most runs design from.
const std::string kSequence = std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt";

TEST(DesignCli, ExampleStepByStepWritesTheResultFiles) {
    const fs::path dir = cytomarin::testing::fresh_directory("design_example");
    // With --step, the reports go to files under --results-dir, and standard output lists only
    // their two paths, the short file first.
    const Outcome o = run_cli("design --example --step --quiet --results-dir " + dir.string());
    ASSERT_EQ(o.status, 0) << o.err;
    const fs::path short_file = dir / "StepByStep_Short_results_Sel_Pl.txt";
    const fs::path long_file = dir / "StepByStep_Long_results_Sel_Pl.txt";
    EXPECT_EQ(o.out, short_file.string() + "\n" + long_file.string() + "\n");
    EXPECT_EQ(o.err, "");
    for (const fs::path& file : {short_file, long_file}) {
        const std::string text = slurp(file);
        EXPECT_TRUE(text.starts_with("CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\r\n"));
        // The example holds sequences 1 to 7, and each must head a section in both files.
        for (int i = 1; i <= 7; ++i) {
            EXPECT_NE(text.find("SEQUENCE NUMBER " + std::to_string(i) + "\r\n"),
                      std::string::npos);
        }
        // Every line break is CR LF.
        EXPECT_EQ(count(text, "\n"), count(text, "\r\n"));
    }
    const std::string short_text = slurp(short_file);
    // The file holds the one byte \xB4 here and never the two-byte \xC2\xB4 that standard error
    // carries.
    ASSERT_NE(short_text.find("filter\xB4s settings"), std::string::npos);
    EXPECT_EQ(short_text.find("filter\xC2\xB4s"), std::string::npos);
}

TEST(DesignCli, PasteModePrintsTheReport) {
    const std::string regions = " --forward 1:200 --reverse 350:600 ";
    // Without --step, the report goes to standard output with LF breaks only, unlike the CR LF of
    // the result files.
    const Outcome short_report = run_cli("design --quiet" + regions + kSequence);
    ASSERT_EQ(short_report.status, 0) << short_report.err;
    EXPECT_TRUE(short_report.out.starts_with("CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\n\n"));
    EXPECT_EQ(count(short_report.out, "CYTOMARIN - Primer Design"), 5u);
    EXPECT_EQ(short_report.out.find('\r'), std::string::npos);
    EXPECT_NE(short_report.out.find("Less strict parameters"), std::string::npos);

    // With --long, the report adds the analysis of hairpins at the 3' end.
    const Outcome long_report = run_cli("design --quiet --long" + regions + kSequence);
    EXPECT_NE(long_report.out.find("F (5-3), hairpins analysis of 3' end: "), std::string::npos);

    // The same text from standard input.
    EXPECT_EQ(run_cli("design --quiet" + regions + "-", slurp(kSequence)).out, short_report.out);
}

TEST(DesignCli, MessagesOnStandardError) {
    const std::string regions = " --forward 1:200 --reverse 350:600 ";
    const Outcome o =
        run_cli("design --formula wetmur-sninsky --max-length 30" + regions + kSequence);
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(o.err.starts_with(
        "info: You did not choose any concentration of salt, so Csalt is equal to concentration "
        "of salts in 10x TrueStart Taq Buffer made by Fermentas.\n"
        "info: You did not choose any concentration of primer per one PCR reaction, so Cprimer "
        "is equal 0.000 8 mM.\n"
        "info: The analysis could take a while"))
        << o.err;
    EXPECT_NE(o.err.find("filter\xC2\xB4s"), std::string::npos);  // UTF-8 on the terminal

    const Outcome wallace =
        run_cli("design --quiet --formula wallace-ikatura" + regions + kSequence);
    EXPECT_TRUE(wallace.err.starts_with("warning: Formula by Wallace and Ikatura")) << wallace.err;
    EXPECT_EQ(wallace.status, 0);  // answered No: the formula stays
}

TEST(DesignCli, ErrorsAndUsage) {
    const fs::path dir = cytomarin::testing::fresh_directory("design_errors");
    // plain is a file, so a results directory beneath it must fail with Not a directory. The
    // temporary stream closes at the end of its statement, before any run.
    fs::create_directories(dir);
    { std::ofstream(dir / "plain") << "x"; }
    struct Case {
        std::string arguments;
        int status;
        std::string err;  // the last line, or its start for usage errors
    };
    const Case cases[] = {
        {"design --forward x:200 --reverse 350:600 " + kSequence, 1,
         "error: 'x' is not a valid integer value\n"},
        {"design --quiet --step --pairing-limit abc " + kSequence, 1,
         "error: 'abc' is not a valid floating point value\n"},
        {"design --step /nonexistent", 1, "error: /nonexistent: No such file or directory\n"},
        {"design --step --quiet --example --results-dir " + (dir / "plain" / "sub").string(), 1,
         "error: " + (dir / "plain" / "sub").string() + ": Not a directory\n"},
        {"design " + kSequence, 2, "error: "},
        {"design --step --forward 1:200 --reverse 350:600 " + kSequence, 2, "error: "},
        {"design --forward 1:200 " + kSequence, 2, "error: "},
        {"design --step --variant mammal-selective --formula chan-hen-jac " + kSequence, 2,
         "error: "},
        {"design --step --max-length 33 " + kSequence, 2, "error: "},
    };
    // Status 1 cases are checked by the end of standard error, since a run without --quiet may
    // print info lines first; usage errors are checked by their start.
    for (const auto& c : cases) {
        const Outcome o = run_cli(c.arguments);
        EXPECT_EQ(o.status, c.status) << c.arguments << "\n" << o.err;
        if (c.status == 1) {
            EXPECT_TRUE(o.err.ends_with(c.err)) << c.arguments << "\n" << o.err;
        } else {
            EXPECT_TRUE(o.err.starts_with(c.err)) << c.arguments << "\n" << o.err;
        }
    }
}

}  // namespace

namespace {

// Under the nearest-neighbour formula rows carry each displayed primer's range, equal to
// what `tm` prints for it, and the lowest Tm keeps the Tm rules.
TEST(DesignCli, NearestNeighborRowsGiveTheRangeTmGivesForThePrimers) {
    const std::string data = std::string(CYTOMARIN_TEST_DATA) + "/";
    // Four runs cover option A and option B, three variants, and the Owczarzy salt correction with
    // magnesium.
    for (const std::string& run :
         {"--step --variant plant-nonselective " + data + "plant_like_2.txt",
          "--forward 1:250 --reverse 300:600 --variant mammal-nonselective " + data +
              "plant_like_2.txt",
          "--forward 1:250 --reverse 300:600 " + data + "plant_like_1.txt",
          "--step --salt-correction owczarzy --magnesium 3 " + data + "plant_like_1.txt"}) {
        const Outcome o = run_cli("design --quiet --formula nearest-neighbor --format json " + run);
        ASSERT_EQ(o.status, 0) << o.err;
        const nlohmann::json rows = nlohmann::json::parse(o.out);
        ASSERT_FALSE(rows.empty()) << run;
        // Only the Owczarzy run passes its reaction options on to tm, so tm computes under the
        // same conditions as the design.
        const std::string reaction = run.find("owczarzy") == std::string::npos
                                         ? ""
                                         : "--salt-correction owczarzy --magnesium 3 ";
        for (const auto& row : rows) {
            for (const std::string side : {"forward", "reverse"}) {
                const std::string primer = row[side];
                const Outcome tm = run_cli("tm --formula nearest-neighbor " + reaction + primer);
                const double low = row["tm_" + side + "_low"];
                const double high = row["tm_" + side + "_high"];
                // tm prints one value for a plain primer and two for a degenerate one. When
                // reading the second value fails, high takes the low value, so a plain primer at
                // 53.8 gets low = high = 53.8.
                std::istringstream printed(tm.out);
                double tm_low = 0, tm_high = 0;
                printed >> tm_low;
                if (!(printed >> tm_high)) tm_high = tm_low;
                EXPECT_DOUBLE_EQ(low, tm_low) << primer;
                EXPECT_DOUBLE_EQ(high, tm_high) << primer;
                // The row's single Tm must be the low end of its range.
                EXPECT_DOUBLE_EQ(row["tm_" + side].get<double>(), low) << primer;
                EXPECT_GT(low, 50) << primer;
                EXPECT_LT(low, 75) << primer;
            }
            // The two Tm values of a pair differ by less than 5 degrees.
            EXPECT_LT(std::fabs(row["tm_forward"].get<double>() - row["tm_reverse"].get<double>()),
                      5)
                << row.dump();
        }
    }
    // The TSV header names the range columns, and the report shows the range.
    const Outcome tsv = run_cli("design --quiet --formula nearest-neighbor --format tsv --step " +
                                data + "plant_like_1.txt");
    EXPECT_NE(tsv.out.find("\ttm_forward_low\ttm_forward_high\ttm_reverse_low\ttm_reverse_high\n"),
              std::string::npos);
    const Outcome report =
        run_cli("design --quiet --formula nearest-neighbor --step " + data + "plant_like_1.txt");
    // The report shows the low and high ends joined by a separator written as escaped bytes.
    EXPECT_NE(report.out.find("Tm F: 53.3\xE2\x80\x93"
                              "56.0 degrees of Celsius"),
              std::string::npos)
        << report.out.substr(0, 600);
}

}  // namespace

namespace {

// Every reported pair keeps the ranges it was designed under, in every variant and both
// options; option B refuses a range its windows cannot make, and ranges that are no
// ranges are usage errors.
TEST(DesignCli, PairsKeepTheirRanges) {
    const std::string data = std::string(CYTOMARIN_TEST_DATA) + "/";
    struct Range {
        std::string amplicon;
        int shortest;
        int longest;
        bool option_b;
    };
    // Every range runs with option A's regions. Only the ranges flagged option_b also run with
    // --step: 150:500 and 250:300 overlap the 189 to 449 bases that the refused message below
    // names for option B's windows, while 60:120 lies wholly below them.
    const Range ranges[] = {{"60:120", 60, 120, false},
                            {"80:150", 80, 150, false},
                            {"150:500", 150, 500, true},
                            {"200:800", 200, 800, false},
                            {"250:300", 250, 300, true}};
    std::size_t rows_seen = 0;
    for (const std::string variant :
         {"plant-selective", "plant-nonselective", "mammal-selective", "mammal-nonselective"}) {
        for (const Range& range : ranges) {
            std::vector<std::string> options = {"--forward 1:300 --reverse 100:600"};
            if (range.option_b) options.push_back("--step");
            for (const std::string& option : options) {
                const Outcome o =
                    run_cli("design --quiet --format json --variant " + variant + " " + option +
                            " --amplicon " + range.amplicon + " --tm 52:74 --max-tm-difference 4 " +
                            data + "plant_like_1.txt");
                ASSERT_EQ(o.status, 0) << o.err;
                for (const auto& row : nlohmann::json::parse(o.out)) {
                    const int length = row["amplicon_length"];
                    EXPECT_GE(length, range.shortest) << row.dump();
                    EXPECT_LE(length, range.longest) << row.dump();
                    for (const char* tm : {"tm_forward", "tm_reverse"}) {
                        // The bounds are strict, so a Tm of exactly 52 or 74 fails.
                        EXPECT_GT(row[tm].get<double>(), 52) << row.dump();
                        EXPECT_LT(row[tm].get<double>(), 74) << row.dump();
                    }
                    EXPECT_LT(std::fabs(row["tm_forward"].get<double>() -
                                        row["tm_reverse"].get<double>()),
                              4);
                    ++rows_seen;
                }
            }
        }
    }
    // There are 4 variants with 7 runs each (5 with option A, 2 with option B), and at least 41
    // rows must come out of them, so a design that finds nothing cannot pass.
    EXPECT_GT(rows_seen, 40u);

    const struct {
        std::string options;
        std::string error;
    } refused[] = {
        {"--step --amplicon 60:120",
         "error: option B's windows make amplicons of 189 to 449 bases, none of them within "
         "60:120; design such amplicons with option A's regions or with genome targets\n"},
        {"--step --amplicon 40:120", "error: amplicon range 40:120: both ends at least 50 bases"},
        {"--step --amplicon 300:200", "error: amplicon range 300:200: both ends at least 50"},
        {"--step --amplicon 150", "error: --amplicon: a range is written MIN:MAX, not '150'\n"},
        {"--step --amplicon 150.5:300",
         "error: --amplicon: amplicon lengths are whole bases, not '150.5:300'\n"},
        {"--step --tm 70:60", "error: Tm range 70:60: the first below the second\n"},
        {"--step --max-tm-difference 0", "error: the largest Tm difference must be above 0\n"},
    };
    // Each refused run must exit 2 with a message starting as listed.
    for (const auto& r : refused) {
        const Outcome o = run_cli("design --quiet " + r.options + " " + data + "plant_like_1.txt");
        EXPECT_EQ(o.status, 2) << r.options;
        EXPECT_TRUE(o.err.starts_with(r.error)) << o.err;
    }
}

}  // namespace

namespace {

// The dimer filter: every pair a filtered design reports is one whose dimers (either primer
// with itself, or the two) ntthal finds melting no more than a degree above the limit, over
// every form of a degenerate primer. The reference holds each run and the pairs it reported
// when it was made; a pair it lacks means the designs changed: make it again with
// scripts/make-filtered-design-references.
TEST(DesignCli, DimerFilterKeepsTheDimersNtthalFindsUnderTheLimit) {
    const std::string data = std::string(CYTOMARIN_TEST_DATA) + "/";
    // The reference is tab-separated, and its first line is a header, skipped below.
    std::istringstream table(slurp(data + "filtered_design_references.tsv"));
    struct Run {
        std::string arguments;
        std::map<std::pair<std::string, std::string>, double> dimer_tm;  // by pair
    };
    std::map<std::string, Run> runs;
    std::map<std::string, double> limits;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string limit, variant, input, options, forward, reverse, tm;
        // Seven fields are read; the last getline reads up to the end of the line.
        for (std::string* field : {&limit, &variant, &input, &options, &forward, &reverse, &tm})
            std::getline(fields, *field, '\t');
        // The built command line is the key, so every reference line of one run lands in the same
        // entry.
        const std::string arguments =
            "design --quiet --format json --formula nearest-neighbor "
            "--max-dimer-tm " +
            limit + " --variant " + variant + " " + options + " " + data + input;
        // Each reference line adds one pair, with the dimer Tm stored for it.
        runs[arguments].dimer_tm[{forward, reverse}] = std::stod(tm);
        // The limit is part of the key, so every line of a run stores the same limit.
        limits[arguments] = std::stod(limit);
    }
    ASSERT_FALSE(runs.empty());
    for (const auto& [arguments, run] : runs) {
        const Outcome o = run_cli(arguments);
        ASSERT_EQ(o.status, 0) << arguments << "\n" << o.err;
        const nlohmann::json rows = nlohmann::json::parse(o.out);
        // Equal counts plus each row being found means the run reports exactly the pairs in the
        // reference.
        EXPECT_EQ(rows.size(), run.dimer_tm.size()) << arguments;
        for (const auto& row : rows) {
            const auto found = run.dimer_tm.find({row["forward"], row["reverse"]});
            ASSERT_NE(found, run.dimer_tm.end()) << arguments << "\n" << row.dump();
            // The reference dimer Tm may be up to one degree above the limit.
            EXPECT_LE(found->second, limits[arguments] + 1) << row.dump();
            // Dimers a polymerase extends are among all dimers.
            EXPECT_GE(row["end_dimer_dg"].get<double>(), row["dimer_dg"].get<double>())
                << row.dump();
        }
    }
}

// The filters turn down a pair they would otherwise report, only when given; rows name
// their energies only then, and limits read the reaction whatever the formula.
TEST(DesignCli, StructureFiltersTurnDownFoldingPairsOnlyWhenGiven) {
    const std::string folding = "AAGGTTTATAGGTTATTAATATAAAAAGTAGATTTTYGAT";  // hairpin 50.8 °C
    const std::string run =
        "design --quiet --format tsv --variant mammal-selective --example "
        "--step --formula nearest-neighbor";
    // Without a structure filter, the folding primer is reported and no energy column appears.
    const Outcome plain = run_cli(run);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find(folding), std::string::npos);
    EXPECT_EQ(plain.out.find("hairpin_dg"), std::string::npos);
    // A limit of 47, below that primer's hairpin Tm, removes it and adds the three energy columns.
    const Outcome filtered = run_cli(run + " --max-hairpin-tm 47");
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    EXPECT_EQ(filtered.out.find(folding), std::string::npos);
    EXPECT_NE(filtered.out.find("\thairpin_dg\tdimer_dg\tend_dimer_dg\n"), std::string::npos);

    struct Refused {
        std::string options;
        std::string err;
    };
    for (const Refused& c : std::vector<Refused>{
             {"--max-dimer-tm -3", "error: --max-dimer-tm: '-3' is below 0"},
             {"--max-hairpin-tm warm", "error: --max-hairpin-tm"},
             {"--monovalent 20", "error: --monovalent, --magnesium"},
         }) {
        // These runs use the default formula. A negative or non-numeric limit is refused, and so
        // is --monovalent when no structure filter is given.
        const Outcome o = run_cli("design --quiet --example --step " + c.options);
        EXPECT_EQ(o.status, 2) << c.options;
        EXPECT_TRUE(o.err.starts_with(c.err)) << c.options << "\n" << o.err;
    }
    // Given a dimer limit, reaction options are accepted even under the Wallace formula, and the
    // energy columns appear.
    const Outcome wallace = run_cli(
        "design --quiet --format tsv --example --step --formula wallace-ikatura "
        "--max-dimer-tm 30 --monovalent 20");
    EXPECT_EQ(wallace.status, 0) << wallace.err;
    EXPECT_NE(wallace.out.find("\tend_dimer_dg\n"), std::string::npos);
}

}  // namespace

namespace {

// Letters other than A, C, G and T pass through unchanged, so a degenerate Y stays Y: "ACGY" gives
// "YCGT".
std::string reverse_complement(const std::string& bases) {
    std::string out(bases.rbegin(), bases.rend());
    for (char& b : out)
        b = b == 'A' ? 'T' : b == 'C' ? 'G' : b == 'G' ? 'C' : b == 'T' ? 'A' : b;
    return out;
}

// Probes, checked from the input sequence itself: each lies between its pair's primers, reads
// the sequence with CG cytosines methylated (unmethylated for the U pair of an MSP set) and
// the others converted (on either strand), covers a CG site, has no G at its 5' end and more C than
// G, and melts 6 to 10 degrees above the mean of its pair's Tm as `tm` computes them.
TEST(DesignCli, ProbesLieBetweenThePrimersAndKeepTheirRules) {
    const std::string data = std::string(CYTOMARIN_TEST_DATA) + "/";
    std::string sequence;
    // Only letters are kept, which drops line breaks and anything else between the bases.
    for (const char c : slurp(data + "plant_like_1.txt"))
        if (std::isalpha(static_cast<unsigned char>(c))) sequence += c;
    // Probes are counted per assay, so the end can require each kind to have appeared.
    std::map<std::string, std::size_t> probes;  // by assay
    for (const std::string run :
         {"--step --variant mammal-selective", "--forward 1:250 --reverse 300:700",
          "--forward 1:250 --reverse 300:700 --variant mammal-nonselective --amplicon 80:200 "
          "--probe-length 20:30 --probe-tm-gap 5:8",
          "--assay msp --step --variant mammal-selective",
          "--assay msp --forward 1:250 --reverse 300:700 --variant mammal-nonselective"}) {
        const Outcome o =
            run_cli("design --quiet --format json --formula nearest-neighbor --probe " + run + " " +
                    data + "plant_like_1.txt");
        ASSERT_EQ(o.status, 0) << o.err;
        // The narrow run sets its own probe length and Tm gap; the other runs use the limits the
        // checks below take as defaults.
        const bool narrow = run.find("--probe-tm-gap 5:8") != std::string::npos;
        for (const auto& row : nlohmann::json::parse(o.out)) {
            const std::string probe = row["probe"];
            // probe_start is 1-based, and the probe must lie wholly between the forward primer's
            // end and the reverse primer's start.
            const std::size_t start = row["probe_start"];
            ASSERT_GE(start, row["forward_to"].get<std::size_t>()) << row.dump();
            ASSERT_LE(start + probe.size(), row["reverse_from"].get<std::size_t>()) << row.dump();
            // A row without an assay field is counted as bsp.
            const std::string assay = row.value("assay", "bsp");
            // read[k] is sequence[start - 1 + k], so sequence[start + k] is the base after it. A C
            // followed by G stays C, except under msp-u, and every other C becomes T: "CGCA" reads
            // "CGTA" for bsp or msp-m and "TGTA" for msp-u.
            std::string read = sequence.substr(start - 1, probe.size());
            EXPECT_NE(read.find("CG"), std::string::npos) << probe;
            for (std::size_t k = 0; k < read.size(); ++k) {
                const bool cg = start + k < sequence.size() && sequence[start + k] == 'G';
                if (read[k] == 'C' && (!cg || assay == "msp-u")) read[k] = 'T';
            }
            // The probe may lie on either strand.
            EXPECT_TRUE(probe == read || probe == reverse_complement(read)) << row.dump();
            EXPECT_NE(probe.front(), 'G') << probe;
            EXPECT_GT(count(probe, "C"), count(probe, "G")) << probe;
            // The length bounds are 18 to 35 by default and 20 to 30 for the narrow run.
            EXPECT_GE(probe.size(), narrow ? 20u : 18u);
            EXPECT_LE(probe.size(), narrow ? 30u : 35u);
            // The tm subcommand recomputes the probe's Tm, which must match the row to within
            // 1e-9.
            const double tm = std::stod(run_cli("tm --formula nearest-neighbor " + probe).out);
            EXPECT_NEAR(row["probe_tm"].get<double>(), tm, 1e-9);
            const double mean =
                (row["tm_forward"].get<double>() + row["tm_reverse"].get<double>()) / 2;
            // The probe melts 6 to 10 degrees above the pair's mean by default, or 5 to 8 in the
            // narrow run.
            EXPECT_GE(tm, mean + (narrow ? 5 : 6)) << row.dump();
            EXPECT_LE(tm, mean + (narrow ? 8 : 10)) << row.dump();
            ++probes[assay];
        }
    }
    // All three kinds of probe must appear across the five runs.
    for (const std::string assay : {"bsp", "msp-m", "msp-u"})
        EXPECT_GT(probes[assay], 0u) << assay;
    struct Refused {
        std::string options;
        std::string err;
    };
    // The runs refused here are a probe without the nearest-neighbour formula, probe options
    // without --probe, fractional lengths, and a reversed gap.
    for (const Refused& c : std::vector<Refused>{
             {"--probe", "error: a probe needs the formula 'nearest-neighbor'"},
             {"--formula nearest-neighbor --probe-length 20:30", "error: --probe-length and"},
             {"--formula nearest-neighbor --probe --probe-length 20.5:30",
              "error: --probe-length: probe lengths are whole bases"},
             {"--formula nearest-neighbor --probe --probe-tm-gap 9:6", "error: probe Tm gap 9:6"},
         }) {
        const Outcome o = run_cli("design --quiet --example --step " + c.options);
        EXPECT_EQ(o.status, 2) << c.options;
        EXPECT_TRUE(o.err.starts_with(c.err)) << c.options << "\n" << o.err;
    }
}

}  // namespace

namespace {

// --explain: lines on standard error for every search and every pairing, an object per
// record after its rows in JSON, and the rows themselves as without it.
TEST(DesignCli, ExplainTellsEachRecordsCountsBesideTheSameRows) {
    // Record one is the test sequence; record two is 600 A letters.
    const std::string records = ">one\n" + slurp(kSequence) + "\n>two\n" + std::string(600, 'A');
    const std::string options = "design --quiet --step --variant mammal-selective ";
    const Outcome plain = run_cli(options + "--format json -", records);
    const Outcome explained = run_cli(options + "--format json --explain -", records);
    ASSERT_EQ(explained.status, 0) << explained.err;
    const auto rows = nlohmann::json::parse(explained.out);
    // With --explain, the JSON mixes explain objects, keyed by record, with the pair rows.
    // Splitting them lets the pair rows be compared with those of the plain run.
    nlohmann::json pair_rows = nlohmann::json::array();
    std::map<int, nlohmann::json> explain;
    for (const auto& row : rows) {
        if (row.contains("explain")) {
            explain[row["record"].get<int>()] = row["explain"];
        } else {
            pair_rows.push_back(row);
        }
    }
    EXPECT_EQ(pair_rows, nlohmann::json::parse(plain.out));
    ASSERT_EQ(explain.size(), 2u);
    // Record two is a single letter: the runs rule takes every candidate of both searches
    // of each side in its one window.
    const nlohmann::json& window = explain[2].at(0);
    EXPECT_EQ(window["strand"], "top");
    EXPECT_EQ(window["window"], 1);
    EXPECT_TRUE(window["pairs"].is_null());
    const nlohmann::json& strict = window["forward"]["strict"];
    EXPECT_EQ(strict["removed"]["runs"], strict["considered"]);
    EXPECT_EQ(strict["accepted"], 0);

    // Under --quiet, every line on standard error must be an explain line.
    std::istringstream lines(explained.err);
    std::string line;
    std::size_t lines_of_two = 0;  // the record named as the reports name it, in capitals
    while (std::getline(lines, line)) {
        EXPECT_TRUE(line.starts_with("explain: record ")) << line;
        if (line.starts_with("explain: record 2 TWO, top strand, window 1, ")) ++lines_of_two;
    }
    EXPECT_EQ(lines_of_two, 5u);  // both searches of each side, then the pairs
    EXPECT_NE(
        explained.err.find(
            "explain: record 2 TWO, top strand, window 1, forward strict: "
            "1896 considered, removed by no_site 0, removed_letter 0, known_variant 0, "
            "msp_sites 0, msp_non_cpg_c 0, runs 1896, context 0, hairpins 0, end3 0, tm_gap 0, "
            "self_complementary 0, 0 accepted\n"),
        std::string::npos)
        << explained.err;
    EXPECT_NE(explained.err.find("explain: record 2 TWO, top strand, window 1, pairs: none "
                                 "considered, a side has no candidate\n"),
              std::string::npos);

    // TSV rows stay rows: nothing is added to them.
    EXPECT_EQ(run_cli(options + "--format tsv --explain -", records).out,
              run_cli(options + "--format tsv -", records).out);
}

}  // namespace

namespace {

// The two templates of MSP, made here apart from the designer: CG cytosines kept (M) or
// read as T (U), every other cytosine read as T.
std::string msp_template(const std::string& bases, bool methylated) {
    // Only a C followed by G survives, and only on the methylated template: "CGCA" gives "CGTA"
    // when methylated and "TGTA" when not.
    std::string converted = bases;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        // The last letter has no following base, so it is never a site and is converted if it is a
        // C.
        const bool cg = i + 1 < bases.size() && bases[i + 1] == 'G';
        if (bases[i] == 'C' && !(methylated && cg)) converted[i] = 'T';
    }
    return converted;
}

// Takes its argument by value and reverses that copy, then complements A, C, G and T as
// reverse_complement does.
std::string msp_reverse_complement(std::string bases) {
    std::reverse(bases.begin(), bases.end());
    for (char& c : bases)
        c = c == 'A' ? 'T' : c == 'T' ? 'A' : c == 'C' ? 'G' : c == 'G' ? 'C' : c;
    return bases;
}

// The CG sites (0-based places of their C) in [from, to).
std::vector<std::size_t> cg_sites(const std::string& bases, std::size_t from, std::size_t to) {
    // The i + 1 bound stops at the last letter. A C at to - 1 counts even though its G lies at to:
    // "ACGT" from 0 to 2 gives {1}.
    std::vector<std::size_t> sites;
    for (std::size_t i = from; i < to && i + 1 < bases.size(); ++i)
        if (bases[i] == 'C' && bases[i + 1] == 'G') sites.push_back(i);
    return sites;
}

// MSP sets checked against the sequence itself: each primer lies on its template at its
// place, reads CG sites (one at its 3' end), mismatches the other template among its last
// three bases, and both pairs of a set read the same sites.
TEST(DesignCli, MspSetsReadTheirSitesOnTheirTemplates) {
    std::size_t sets_seen = 0;
    for (const std::string file : {"plant_like_1.txt", "plant_like_2.txt"}) {
        std::string bases;
        // Letters are upper-cased so the C and G tests below match whatever the file's case.
        for (const char c : slurp(std::string(CYTOMARIN_TEST_DATA) + "/" + file))
            if (std::isalpha(static_cast<unsigned char>(c)))
                bases += static_cast<char>(std::toupper(c));
        const std::string m = msp_template(bases, true);
        const std::string u = msp_template(bases, false);
        for (const std::string variant : {"mammal-selective", "mammal-nonselective"}) {
            for (const std::string option : {"--step", "--forward 1:300 --reverse 100:600"}) {
                const Outcome o =
                    run_cli("design --quiet --format json --assay msp --variant " + variant + " " +
                            option + " " + std::string(CYTOMARIN_TEST_DATA) + "/" + file);
                ASSERT_EQ(o.status, 0) << o.err;
                // Rows are grouped by set number, then by assay; each set must hold exactly one
                // msp-m row and one msp-u row.
                std::map<int, std::map<std::string, nlohmann::json>> sets;
                for (const auto& row : nlohmann::json::parse(o.out))
                    sets[row["set"].get<int>()][row["assay"].get<std::string>()] = row;
                for (const auto& [number, set] : sets) {
                    SCOPED_TRACE(file + " " + variant + " " + option + " set " +
                                 std::to_string(number));
                    ASSERT_EQ(set.size(), 2u);
                    std::vector<std::size_t> sites[2];  // forward, reverse: of the M pair
                    std::size_t amplicon[2] = {0, 0};
                    // The M pair comes first, so sites holds its sites before the U pair compares
                    // against them.
                    for (const bool methylated : {true, false}) {
                        const nlohmann::json& row = set.at(methylated ? "msp-m" : "msp-u");
                        const std::string& own = methylated ? m : u;
                        const std::string& other = methylated ? u : m;
                        // Row positions are 1-based. Less one, a primer is the to - from letters
                        // that start at from.
                        const std::size_t f_from = row["forward_from"].get<std::size_t>() - 1;
                        const std::size_t f_to = row["forward_to"].get<std::size_t>() - 1;
                        const std::size_t r_from = row["reverse_from"].get<std::size_t>() - 1;
                        const std::size_t r_to = row["reverse_to"].get<std::size_t>() - 1;
                        const std::string forward = row["forward"];
                        // The reverse primer is complemented back onto the top strand so it can be
                        // compared with the template.
                        const std::string reverse_site = msp_reverse_complement(row["reverse"]);
                        EXPECT_EQ(forward, own.substr(f_from, f_to - f_from));
                        EXPECT_EQ(reverse_site, own.substr(r_from, r_to - r_from));
                        // Sites are taken from the unconverted bases, since u has every C
                        // converted.
                        const auto f_sites = cg_sites(bases, f_from, f_to);
                        const auto r_sites = cg_sites(bases, r_from, r_to);
                        ASSERT_FALSE(f_sites.empty());
                        ASSERT_FALSE(r_sites.empty());
                        // A site at each 3' end: the forward primer's last bases, the start of
                        // the reverse primer's site.
                        EXPECT_GE(f_sites.back() + 3, f_to);
                        EXPECT_LT(r_sites.front(), r_from + 3);
                        // Against the other template the primer mismatches at its 3' end.
                        const std::string other_forward = other.substr(f_from, f_to - f_from);
                        // Comparing the last three letters with the other template's requires the
                        // primer to mismatch there.
                        EXPECT_NE(forward.substr(forward.size() - 3),
                                  other_forward.substr(other_forward.size() - 3));
                        EXPECT_NE(reverse_site.substr(0, 3), other.substr(r_from, 3));
                        if (methylated) {
                            sites[0] = f_sites;
                            sites[1] = r_sites;
                        } else {
                            EXPECT_EQ(f_sites, sites[0]);
                            EXPECT_EQ(r_sites, sites[1]);
                        }
                        amplicon[methylated ? 0 : 1] = row["amplicon_length"];
                        // The amplicon runs from the forward primer's start to the reverse
                        // primer's end, r_to - f_from.
                        EXPECT_EQ(amplicon[methylated ? 0 : 1], r_to - f_from);
                    }
                    // Taking the larger length minus the smaller keeps the unsigned difference
                    // from wrapping when the U amplicon is longer. The M and U amplicons may
                    // differ by at most 10 bases.
                    EXPECT_LE(
                        std::max(amplicon[0], amplicon[1]) - std::min(amplicon[0], amplicon[1]),
                        10u);
                    ++sets_seen;
                }
            }
        }
    }
    // Two files, two variants and two options must yield more than 10 sets between them.
    EXPECT_GT(sets_seen, 10u);
}

// MSP primers keep the structure limits as every primer does: the limit turns away the
// unmethylated partner it would otherwise take, and the pairs it keeps have no dimer, of a
// primer with itself or with the other, that melts above it, as `dimer` finds them.
TEST(DesignCli, MspPairsKeepTheStructureLimits) {
    const std::string run =
        "design --quiet --format json --formula nearest-neighbor --assay msp --variant "
        "mammal-selective --forward 1:300 --reverse 100:600 " +
        std::string(CYTOMARIN_TEST_DATA) + "/plant_like_2.txt";
    // Both runs use the same options, and the limit of 5 must change the rows.
    const Outcome plain = run_cli(run);
    const Outcome filtered = run_cli(run + " --max-dimer-tm 5");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    const nlohmann::json rows = nlohmann::json::parse(filtered.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(nlohmann::json::parse(plain.out), rows);
    for (const auto& row : rows) {
        const std::string f = row["forward"];
        const std::string r = row["reverse"];
        EXPECT_TRUE(row.contains("dimer_dg")) << row.dump();
        // Each pair is checked for three dimers: forward with reverse, and each primer with
        // itself.
        for (const auto& [a, b] : {std::pair{f, r}, std::pair{f, f}, std::pair{r, r}}) {
            const nlohmann::json dimer =
                nlohmann::json::parse(run_cli("dimer " + a + " " + b + " --format json").out);
            // A null Tm means dimer found no structure, so there is nothing to limit.
            if (!dimer["tm"].is_null()) {
                // 6 is the limit of 5 plus one degree of slack, as in the reference filter test.
                EXPECT_LE(dimer["tm"].get<double>(), 6) << a << " " << b;
            }
        }
    }
}

TEST(DesignCli, MspWithoutCgSitesOrOnAPlantVariant) {
    // No CG site anywhere: no set, and the MSP site rule takes every candidate.
    std::string bases;
    // GATTACA repeated 100 times is 700 letters with no C followed by G, not even where one copy
    // meets the next.
    for (int i = 0; i < 100; ++i)
        bases += "GATTACA";
    const Outcome none =
        run_cli("design --assay msp --variant mammal-selective --step --explain -", bases);
    ASSERT_EQ(none.status, 0) << none.err;
    // The report states that no set was found, and the explain line shows the msp_sites rule
    // removing every candidate it considered.
    EXPECT_NE(none.out.find("There is no MSP set with correct properties"), std::string::npos);
    EXPECT_NE(
        none.err.find("explain: record 1, top strand, window 1, forward strict: 2541 considered, "
                      "removed by no_site 0, removed_letter 0, known_variant 0, msp_sites 2541,"),
        std::string::npos)
        << none.err;

    // MSP on a plant variant is a usage error, status 2.
    const Outcome plant = run_cli("design --assay msp --variant plant-selective --step -", bases);
    EXPECT_EQ(plant.status, 2);
    EXPECT_TRUE(plant.err.starts_with("error: the assay 'msp' needs a mammal variant"))
        << plant.err;
}

}  // namespace

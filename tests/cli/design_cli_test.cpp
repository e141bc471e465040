#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::count;
using cytomarin::testing::Outcome;
using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;

const std::string kSequence = std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt";

TEST(DesignCli, ExampleStepByStepWritesTheResultFiles) {
    const fs::path dir = cytomarin::testing::fresh_directory("design_example");
    const Outcome o = run_cli("design --example --step --quiet --results-dir " + dir.string());
    ASSERT_EQ(o.status, 0) << o.err;
    const fs::path short_file = dir / "StepByStep_Short_results_Sel_Pl.txt";
    const fs::path long_file = dir / "StepByStep_Long_results_Sel_Pl.txt";
    EXPECT_EQ(o.out, short_file.string() + "\n" + long_file.string() + "\n");
    EXPECT_EQ(o.err, "");
    for (const fs::path& file : {short_file, long_file}) {
        const std::string text = slurp(file);
        EXPECT_TRUE(text.starts_with("CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\r\n"));
        for (int i = 1; i <= 7; ++i) {
            EXPECT_NE(text.find("SEQUENCE NUMBER " + std::to_string(i) + "\r\n"),
                      std::string::npos);
        }
        // Every line break is CR LF.
        EXPECT_EQ(count(text, "\n"), count(text, "\r\n"));
    }
    const std::string short_text = slurp(short_file);
    ASSERT_NE(short_text.find("filter\xB4s settings"), std::string::npos);
    EXPECT_EQ(short_text.find("filter\xC2\xB4s"), std::string::npos);
}

TEST(DesignCli, PasteModePrintsTheReport) {
    const std::string regions = " --forward 1:200 --reverse 350:600 ";
    const Outcome short_report = run_cli("design --quiet" + regions + kSequence);
    ASSERT_EQ(short_report.status, 0) << short_report.err;
    EXPECT_TRUE(short_report.out.starts_with("CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\n\n"));
    EXPECT_EQ(count(short_report.out, "CYTOMARIN - Primer Design"), 5u);
    EXPECT_EQ(short_report.out.find('\r'), std::string::npos);
    EXPECT_NE(short_report.out.find("Less strict parameters"), std::string::npos);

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
        const std::string reaction = run.find("owczarzy") == std::string::npos
                                         ? ""
                                         : "--salt-correction owczarzy --magnesium 3 ";
        for (const auto& row : rows) {
            for (const std::string side : {"forward", "reverse"}) {
                const std::string primer = row[side];
                const Outcome tm = run_cli("tm --formula nearest-neighbor " + reaction + primer);
                const double low = row["tm_" + side + "_low"];
                const double high = row["tm_" + side + "_high"];
                std::istringstream printed(tm.out);
                double tm_low = 0, tm_high = 0;
                printed >> tm_low;
                if (!(printed >> tm_high)) tm_high = tm_low;
                EXPECT_DOUBLE_EQ(low, tm_low) << primer;
                EXPECT_DOUBLE_EQ(high, tm_high) << primer;
                EXPECT_DOUBLE_EQ(row["tm_" + side].get<double>(), low) << primer;
                EXPECT_GT(low, 50) << primer;
                EXPECT_LT(low, 75) << primer;
            }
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
    for (const auto& r : refused) {
        const Outcome o = run_cli("design --quiet " + r.options + " " + data + "plant_like_1.txt");
        EXPECT_EQ(o.status, 2) << r.options;
        EXPECT_TRUE(o.err.starts_with(r.error)) << o.err;
    }
}

}  // namespace

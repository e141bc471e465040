// The outputs of a design written to files beside standard output, all from one design,
// and records numbered from where a chunk stands in its panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;

// Three records that make pairs, designed step by step.
struct OutputFiles : ::testing::Test {
    void SetUp() override {
        dir = cytomarin::testing::fresh_directory("output_files");
        const std::string bases = slurp(std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt");
        std::ofstream(dir / "three.fa") << ">one\n"
                                        << bases << ">two\n"
                                        << bases << ">three\n"
                                        << bases;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string design(const std::string& arguments) const {
        const auto outcome =
            run_cli("design --quiet --step --results-dir " + (dir / "results").string() + " " +
                    arguments + " " + (dir / "three.fa").string());
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return outcome.out;
    }
    std::string file(const char* name) const { return slurp((dir / name).string()); }
    fs::path dir;
};

TEST_F(OutputFiles, EachFileHoldsWhatItsFormatPrints) {
    const std::string report = design("");
    EXPECT_EQ(design("--tsv " + (dir / "p.tsv").string() + " --json " + (dir / "p.json").string() +
                     " --bed " + (dir / "p.bed").string()),
              report);
    EXPECT_EQ(file("p.tsv"), design("--format tsv"));
    EXPECT_EQ(file("p.json"), design("--format json"));
    EXPECT_EQ(file("p.bed"), design("--format bed"));
    EXPECT_NE(file("p.bed"), "");
    // The same file formats beside another format on standard output.
    EXPECT_EQ(design("--format json --tsv " + (dir / "q.tsv").string()), file("p.json"));
    EXPECT_EQ(file("q.tsv"), file("p.tsv"));
}

TEST_F(OutputFiles, RecordsAreNumberedFromTheFirstGiven) {
    const std::string rows =
        design("--format tsv --first-record 11 --map " + (dir / "maps").string() + " --html " +
               (dir / "page.html").string());
    std::istringstream lines(rows);
    std::string line;
    std::getline(lines, line);  // the heading
    std::set<std::string> records;
    while (std::getline(lines, line))
        records.insert(line.substr(0, line.find('\t')));
    EXPECT_EQ(records, (std::set<std::string>{"11", "12", "13"}));
    for (const char* map : {"0011.svg", "0012.svg", "0013.svg"})
        EXPECT_TRUE(fs::exists(dir / "maps" / map)) << map;
    EXPECT_FALSE(fs::exists(dir / "maps" / "0001.svg"));
    const std::string page = file("page.html");
    for (const char* heading : {"<h2>11. one</h2>", "<h2>12. TWO</h2>", "<h2>13. THREE</h2>"})
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    // The first record's number is the default; none below it.
    EXPECT_EQ(design("--format tsv --first-record 1"), design("--format tsv"));
    const auto zero = run_cli("design --step --first-record 0 " + (dir / "three.fa").string());
    EXPECT_EQ(zero.status, 2);
}

// A file that cannot be made stops the run before its first row; one that fills up stops
// it with the file's name, said once, and the outputs that took records are still ended.
TEST_F(OutputFiles, FilesThatCannotBeWrittenStopTheRun) {
    const std::string missing = (dir / "no_folder" / "p.tsv").string();
    const std::string run = "design --quiet --step --results-dir " + (dir / "results").string();
    for (const std::string option : {"--tsv", "--json", "--bed", "--amplicons", "--html"}) {
        const auto outcome = run_cli(run + " --format tsv " + option + " " + missing + " " +
                                     (dir / "three.fa").string());
        EXPECT_EQ(outcome.status, 1) << option;
        EXPECT_EQ(outcome.err,
                  "error: cannot write '" + missing + "': No such file or directory\n");
        EXPECT_EQ(outcome.out, "") << option;
        const auto full = run_cli(run + " " + option + " /dev/full " + (dir / "three.fa").string());
        EXPECT_EQ(full.status, 1) << option;
        EXPECT_EQ(full.err, "error: cannot write '/dev/full': No space left on device\n");
    }
    // The rows written beside the BED lines that failed are still ended as a whole.
    const auto beside = run_cli(run + " --json " + (dir / "other.json").string() +
                                " --bed /dev/full " + (dir / "three.fa").string());
    EXPECT_EQ(beside.err, "error: cannot write '/dev/full': No space left on device\n");
    EXPECT_TRUE(file("other.json").ends_with("\n]\n")) << file("other.json");
}

// A panel's order sheet read back as CSV: three columns, every pair's two oligos with their
// tails in the order of the rows, wells in order, a new plate from A1 after every 96.
TEST_F(OutputFiles, OrderSheetOfTwoHundredOligos) {
    const std::string bases = slurp(std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt");
    {
        std::ofstream panel(dir / "panel.fa");
        for (int k = 1; k <= 20; ++k)
            panel << ">target" << k << " of the panel\n" << bases;
    }
    const auto outcome = run_cli(
        "design --quiet --format json --forward 1:250 --reverse 300:700 --tails illumina "
        "--results-dir " +
        (dir / "results").string() + " --order " + (dir / "sheet.csv").string() + " " +
        (dir / "panel.fa").string());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const nlohmann::json rows = nlohmann::json::parse(outcome.out);
    ASSERT_EQ(rows.size(), 100u);

    std::istringstream sheet(file("sheet.csv"));
    std::string line;
    std::getline(sheet, line);
    EXPECT_EQ(line, "Well Position,Name,Sequence");
    std::vector<std::vector<std::string>> oligos;
    std::vector<std::size_t> breaks;  // the oligos an empty line comes before
    while (std::getline(sheet, line)) {
        if (line.empty()) {
            breaks.push_back(oligos.size());
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        ASSERT_EQ(fields.size(), 3u) << line;
        oligos.push_back(fields);
    }
    ASSERT_EQ(oligos.size(), 200u);
    EXPECT_EQ(breaks, (std::vector<std::size_t>{96, 192}));
    std::set<std::string> names;
    for (std::size_t k = 0; k < oligos.size(); ++k) {
        const std::size_t well = k % 96;
        EXPECT_EQ(oligos[k][0],
                  std::string(1, char('A' + well / 12)) + std::to_string(well % 12 + 1));
        names.insert(oligos[k][1]);
        // The record's name as its rows give it (the reports keep later headers in capitals).
        const auto& row = rows[k / 2];
        const std::string header = row["header"];
        const bool forward = k % 2 == 0;
        EXPECT_EQ(oligos[k][1], header.substr(0, header.find(' ')) + "_top_pair" +
                                    std::to_string(row["block"].get<int>()) +
                                    (forward ? "_F" : "_R"));
        EXPECT_EQ(oligos[k][2],
                  forward
                      ? "TCGTCGGCAGCGTCAGATGTGTATAAGAGACAG" + row["forward"].get<std::string>()
                      : "GTCTCGTGGGCTCGGAGATGTGTATAAGAGACAG" + row["reverse"].get<std::string>());
    }
    EXPECT_EQ(names.size(), 200u);
}

}  // namespace

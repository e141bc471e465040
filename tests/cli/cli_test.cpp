/*
 * Runs the command-line program through run_cli for the tm, convert, align, pairing, hairpin and
 * dimer subcommands. For each run it compares standard output, standard error and exit status with
 * exact expected text. Runs that succeed must leave standard error empty and exit 0. Failing runs
 * are told apart by status 1 or 2, and every status 2 message must point to --help. Each test
 * feeds a table of cases to one loop, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run_cli.h"

namespace {

using cytomarin::testing::Outcome;
using cytomarin::testing::run_cli;

// A 25-base oligo shared by most tm cases.
constexpr const char* kOligo = "GATTTGGTTAGTATTGAGGTTGAAT";

TEST(Cli, PrintsResultsAndExitsZero) {
    struct Case {
        std::string arguments;
        // Text fed to standard input; it is empty when the arguments name no input.
        std::string input;
        std::string out;
    };
    const std::string tm = std::string("tm ") + kOligo;
    // The degenerate oligo with each Y read as C is the oligo beside it. That oligo's single Tm,
    // 53.82…, equals the higher of the two values printed for the degenerate form. In the convert
    // case, the input line loses its leading number and CR and is upper-cased before its three
    // lines are printed.
    const Case cases[] = {
        {"tm --formula wetmur-sninsky --salt 0.1868 --primer 0.0008 " + std::string(kOligo), "",
         "59.7686792098655\n"},
        {"tm --formula bolton-mccarthy-rychlik --salt 0.05 " + std::string(kOligo), "",
         "46.0229020719779\n"},
        {"tm --formula wallace-ikatura " + std::string(kOligo), "", "66\n"},
        {"tm --formula chan-hen-jac " + std::string(kOligo), "", "51.124\n"},
        // Default conditions, a comma as decimal separator, oligos upper-cased first.
        {tm + " gatttgg", "",
         "59.7686792098655\n"
         "18.1097758337785\n"},
        {"tm --salt 0,1868 --primer 0,0008 " + std::string(kOligo), "", "59.7686792098655\n"},
        // Nearest neighbour: a degenerate oligo prints its least and most stable forms.
        {"tm --formula nearest-neighbor ATTAGTTTYGTTTAAGGTTYGA ATTAGTTTCGTTTAAGGTTCGA", "",
         "50.1207127548462 53.8245241911916\n53.8245241911916\n"},
        {"tm --formula nearest-neighbor --salt-correction owczarzy --magnesium 0 --oligo 250 "
         "ATTAGTTTCGTTTAAGGTTCGA",
         "", "47.6481587214362\n"},
        {"convert --variant plant-selective", "CCAG", "CCAG\nTCAG\nTTAG\n"},
        {"convert --variant mammal-selective -", "1 caac\r\n", "CAAC\nTAAT\nTAAT\n"},
        {"align acgt TG", "", "ACGT\n||  \nTG\n"},
        {"pairing AAAA AGAG", "", "8.00 0.00 0.00\nThese two primers are not annealing.\n"},
    };
    // The whole of standard output must match, including the final newline.
    for (const auto& c : cases) {
        const Outcome o = run_cli(c.arguments, c.input);
        EXPECT_EQ(o.out, c.out) << c.arguments;
        EXPECT_EQ(o.err, "") << c.arguments;
        EXPECT_EQ(o.status, 0) << c.arguments;
    }
}

TEST(Cli, PairingAndHairpinPrintTheirValuesThenTheDrawing) {
    const Outcome pairing = run_cli("pairing GCAT GCAT");
    // Each line of the drawing is padded to 91 characters: 4 + 87, 4 + 87 and 5 + 86.
    const std::string pad(87, ' ');
    EXPECT_EQ(pairing.out, "10.00 6.00 60.00\nGCAT" + pad + "\n | |" + pad + "\n GCAT" +
                               std::string(86, ' ') + "\n");

    const Outcome hairpin = run_cli("hairpin ACGAATTAATTC");
    // The values take the first line. The drawing starts at offset 6, after "5 0 0\n", and its
    // first line is 7 letters, 39 spaces and a newline: 47 characters.
    EXPECT_EQ(hairpin.out.substr(0, hairpin.out.find('\n')), "5 0 0");
    EXPECT_EQ(std::count(hairpin.out.begin(), hairpin.out.end(), '\n'), 13);
    EXPECT_EQ(hairpin.out.substr(6, 47), "ACGAATT" + std::string(39, ' ') + "\n");

    const Outcome tool = run_cli("hairpin --tool ACGAATTAATTC");
    // With --tool, only the third value differs here, 2 instead of 0.
    EXPECT_EQ(tool.out.substr(0, tool.out.find('\n')), "5 0 2");
}

// A structure's ΔG and Tm, then its drawing; JSON for scripts; NA or null without one.
TEST(Cli, StructuresByThermodynamicsPrintTheirValuesThenTheDrawing) {
    struct Case {
        std::string arguments;
        std::string out;
    };
    // Without a structure, the plain form prints NA for both values, and JSON gives null values
    // with an empty structure array.
    const Case cases[] = {
        {"dimer ATTAGTTTCGTTTAAGGTTCGA TCGAACCTTAAACGAAACTAAT",
         "-19.77 53.8\n\nATTAGTTTCGTTTAAGGTTCGA\nTAATCAAAGCAAATTCCAAGCT\n\n"},
        {"dimer --end --format json --magnesium 0 --dntp 0 ACGTTGCAAGCTTAGCGC GCGCTAAGGTA",
         "{\"dg\":-8.27,\"tm\":24.1,\"structure\":[\"ACGTTGCA G\",\"        A CTTAGCGC\","
         "\"        T GAATCGCG\",\"       A G\"]}\n"},
        {"hairpin --thermo GGGGCCAAAAAAGGCCCCTT",
         "-6.04 78.4\nGGGGCCAAAAAAGGCCCCTT\n"
         "((((((......))))))..\n"},
        {"hairpin --thermo --temperature 60 --format json GGGGCCAAAAAAGGCCCCTT",
         "{\"dg\":-2.68,\"tm\":78.4,\"structure\":[\"GGGGCCAAAAAAGGCCCCTT\","
         "\"((((((......))))))..\"]}\n"},
        {"dimer AAAAAAAA AAAAAAAA", "NA NA\n"},
        {"hairpin --thermo --format json AAAAAAAAAAAA",
         "{\"dg\":null,\"tm\":null,\"structure\":[]}\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = run_cli(c.arguments);
        EXPECT_EQ(o.out, c.out) << c.arguments;
        EXPECT_EQ(o.err, "") << c.arguments;
        EXPECT_EQ(o.status, 0) << c.arguments;
    }
}

TEST(Cli, ErrorsStopWithTheirMessageAndStatus) {
    struct Case {
        std::string arguments;
        int status;
        std::string err_start;
    };
    // Runs that fail on their input or arithmetic exit 1. Rejected options, unknown commands and
    // missing arguments exit 2, as the --oligo pair shows: -5 is refused as an option (2), while 0
    // fails in the computation (1).
    const Case cases[] = {
        {"tm --formula wetmur-sninsky --salt 0 GATTTGG", 1,
         "error: Floating point division by zero\n"},
        {"tm --salt -1 GATTTGG", 1, "error: Invalid floating point operation\n"},
        {"tm --primer abc GATTTGG", 1, "error: 'abc' is not a valid floating point value\n"},
        {"tm --formula bolton-mccarthy-rychlik ''", 1, "error: Floating point division by zero\n"},
        {"tm 'hello world'", 1,
         "error: 'hello world' holds letters other than nucleotide codes.\n"},
        {"convert /nonexistent/sequence.txt", 1,
         "error: /nonexistent/sequence.txt: No such file or directory\n"},
        {"convert /", 1, "error: /: Is a directory\n"},
        {"hairpin ACGT", 1, "error: The sequence must hold at least 10 letters.\n"},
        {"pairing " + std::string(60, 'A') + " " + std::string(41, 'T'), 1,
         "error: The two sequences may hold at most 100 letters together.\n"},
        {"tm --formula nonsense GATTTGG", 2, "error: "},
        {"tm --monovalent 20 GATTTGG", 2,
         "error: --monovalent, --magnesium, --dntp, --oligo and --salt-correction need "
         "--formula nearest-neighbor\n"},
        {"tm --formula nearest-neighbor --oligo -5 GATTTGG", 2, "error: --oligo: '-5' is below 0"},
        {"tm --formula nearest-neighbor --oligo 0 GATTTGG", 1,
         "error: the oligo concentration must be above 0\n"},
        {"tm --formula nearest-neighbor --monovalent 0 --magnesium 0.5 GATTTGG", 1,
         "error: a duplex needs monovalent ions or free Mg2+ to form\n"},
        {"design --step --formula nearest-neighbor --monovalent 0 --magnesium 0 -", 2,
         "error: a duplex needs monovalent ions or free Mg2+ to form"},
        {"dimer ACGT ACXT", 1, "error: 'ACXT' holds letters other than nucleotide codes.\n"},
        {"hairpin --thermo " + std::string(121, 'A'), 1,
         "error: structures take oligos of up to 120 bases; this one has 121\n"},
        {"dimer --oligo -5 ACGT ACGT", 2, "error: --oligo: '-5' is below 0"},
        {"hairpin --monovalent 20 ACGAATTAATTC", 2,
         "error: --monovalent, --magnesium, --dntp, --oligo, --salt-correction, --temperature "
         "and --format need --thermo\n"},
        {"tm", 2, "error: "},
        {"convert --variant plant", 2, "error: "},
        {"frobnicate", 2, "error: "},
        {"", 2, "error: "},
    };
    for (const auto& c : cases) {
        const Outcome o = run_cli(c.arguments);
        EXPECT_EQ(o.status, c.status) << c.arguments;
        // Only the start of standard error is compared, so a usage message may continue past
        // "error: ".
        EXPECT_EQ(o.err.substr(0, c.err_start.size()), c.err_start) << c.arguments << "\n" << o.err;
        if (c.status == 2) {
            EXPECT_NE(o.err.find("--help"), std::string::npos) << c.arguments;
        }
    }
}

TEST(Cli, ResultsBeforeAnErrorStay) {
    // The empty middle oligo fails. Output keeps the first oligo's Tm and has nothing from the
    // third, so the run stops at the first failure but keeps what it printed before it.
    const Outcome o = run_cli("tm --formula bolton-mccarthy-rychlik GATTTGG '' GATTTGG");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "-18.954240785165\n");
}

TEST(Cli, HelpAndVersion) {
    // Each of these prints its usage on standard output and exits 0.
    for (const char* arguments : {"--help", "tm --help", "convert --help", "hairpin --help",
                                  "pairing --help", "align --help"}) {
        const Outcome o = run_cli(arguments);
        EXPECT_EQ(o.status, 0) << arguments;
        EXPECT_NE(o.out.find("Usage"), std::string::npos) << arguments;
    }
    const Outcome version = run_cli("--version");
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 matches only at the start, so this checks for a prefix.
    EXPECT_EQ(version.out.rfind("cytomarin-cli ", 0), 0u);
}

}  // namespace

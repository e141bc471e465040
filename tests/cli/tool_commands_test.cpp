// The tool windows' subcommands print what their windows show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>

#include "engine/text/number_format.h"
#include "run_cli.h"

namespace cytomarin {
namespace {

using testing::run_cli;

TEST(ToolCommands, PrintWhatTheWindowsShow) {
    struct Case {
        std::string arguments;
        std::string input;
        std::string out;
        int status;
        std::string err;
    };
    const Case kCases[] = {
        {"ends AAAAAACCCCCC", "",
         "AAAAAA\n dG = -2.94 kcal/mol.\nIf present, the highly negative value of free energy is "
         "an advantage in 5' end of primer.\n\nCCCCCC\n dG = -7.24 kcal/mol. Total free energy "
         "is less than -5 Kcal/mol, so 3' end of primer is too stable, some danger of "
         "unspecific PCR products occurs.\n",
         0, ""},
        {"ends ACG", "", "", 1,
         "error: The primer must hold at least six letters: its ends are its first and last "
         "six.\n"},
        {"gc acgtgg", "", "66.667 %\n", 0, ""},
        {"gc NNN", "", "0.000 %\n", 0, ""},
        {"revcomp", "acg 12\nttA", "TAACGT\n", 0, ""},
        {"revcomp", "acg 12\nttA NNRY", "TAACGT\n", 0,
         "warning: 4 letters other than A, C, G and T were left out.\n"},
        {"revcomp -", "acg 12\r\nttA\r\n", "TAACGT\n", 0, ""},
        {"reverse", "ac g\n", "G CA\n", 0, ""},
        {"complement", "ACGTN-b", "TGCAN-B\n", 0, ""},
        {"acgt", "5' acg tnn 3'\n", "ACGT\n", 0,
         "warning: 2 letters other than A, C, G and T were left out.\n"},
        {"acgt", "x", "\n", 0, "warning: 1 letter other than A, C, G and T was left out.\n"},
        {"find gat", "ccGATcgat\n", "3 5\n", 0, ""},
        {"find ttt", "ccGATcgat\n", "", 1,
         "error: Your text does not contain any sequence what you are looking for.\n"},
        {"bases", "CCGGAT\n",
         "content of A is 1\ncontent of C is 2\ncontent of T is 1\ncontent of G is 2\nratio of "
         "G in sequence is 33.33 %\nratio of C in sequence is 33.33 %\nRation of CG in sequence "
         "is 25.00 %\napproximately 10 C in CG context per 40 nucleotides.\nration of CHG in "
         "sequence is 12.50 %\n",
         0, ""},
        {"bases", "12 nn\n", "", 1,
         "error: The text holds no A, C, G or T, so there are no ratios of bases to count.\n"},
        {"dotplot ACGTTGCA TGCAACGT", "",
         "1. base     24 points\nACGTTGCA" + std::string(34, ' ') + "\n||||||||" +
             std::string(34, ' ') + "\nTGCAACGT" + std::string(34, ' ') + "\n",
         0, ""},
        {"dotplot AAAA AAAA", "", "", 0, "info: These two primers are not annealing.\n"},
        {"dotplot '' ACGT", "", "", 1, "error: Please, insert both primer sequences.\n"},
        {"tm --formula wallace-ikatura gatttggttagtattgaggttgaat", "", "66\n", 0, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.arguments);
        const auto outcome = run_cli(c.arguments, c.input);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// The oligo table every front end reads: degenerate primers get the values of the Tm
// routines, blanks and line breaks in an oligo are ignored, and what is no oligo is refused
// by every oligo tool.
TEST(OligoTools, TheOligoTableThroughTheCommandLine) {
    std::ifstream in(std::string(CYTOMARIN_TEST_DATA) + "/oligo_table.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& row : table) {
        const std::string oligo = row["oligo"];
        SCOPED_TRACE(row["name"].get<std::string>());
        const std::string quoted = testing::shell_quoted(oligo);
        if (row.contains("refused")) {
            const std::string refusal =
                "error: '" + oligo + "' holds letters other than nucleotide codes.\n";
            for (const std::string& command :
                 {"tm " + quoted, "ends " + quoted, "hairpin " + quoted, "hairpin --tool " + quoted,
                  "pairing ACGTACGTAC " + quoted, "align " + quoted + " ACGT",
                  "dotplot ACGTACGT " + quoted}) {
                SCOPED_TRACE(command);
                const auto outcome = run_cli(command);
                EXPECT_EQ(outcome.status, 1);
                EXPECT_EQ(outcome.err, refusal);
                EXPECT_EQ(outcome.out, "");
            }
            continue;
        }
        for (const auto& [formula, tm] : row["tm"].items()) {
            const auto outcome = run_cli("tm --formula " + formula + " " + quoted);
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_EQ(outcome.out, format_general(tm.get<double>()) + "\n") << formula;
        }
        // The structure tools read it as the oligo without blanks, upper-cased.
        std::string bare;
        for (const char c : oligo)
            if (c != ' ' && c != '\n') bare += static_cast<char>(std::toupper(c));
        for (const std::string tool : {"ends ", "hairpin "}) {
            const auto outcome = run_cli(tool + quoted);
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_EQ(outcome.out, run_cli(tool + bare).out) << tool;
        }
    }
}

}  // namespace
}  // namespace cytomarin

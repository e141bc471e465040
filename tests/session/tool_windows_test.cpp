// The stand-alone tool windows: their actions, "Clear" and "Close", and their messages.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/text/code_page.h"
#include "engine/text/number_format.h"
#include "engine/thermo/thermodynamic_alignment.h"
#include "engine/thermo/tm_calculators.h"
#include "session/desktop.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

// Each test builds its own Program, so the scripted dialogs and every desktop window start empty.
// The dialogs are declared first because members are built in declaration order and the desktop is
// constructed with them, together with a results folder under gtest's temporary directory.
struct Program {
    testing::ScriptedDialogs dialogs;
    Desktop desktop{dialogs, ::testing::TempDir() + "tool_results"};
};

// A twelve-letter primer splits into its first six and last six letters, each in its own box, and
// the result box gets one free energy line per end.
TEST(EndStabilityWindow, CountPrintAndClear) {
    Program p;
    EndStabilityWindow& w = p.desktop.end_stability;
    w.primer = "AAAAAACCCCCC";
    w.count();
    EXPECT_TRUE(w.results_visible);
    EXPECT_EQ(w.five_prime_box, "AAAAAA");
    EXPECT_EQ(w.three_prime_box, "CCCCCC");
    // One end's line stops after its value while the other goes on with a comparison sentence, so
    // each is matched by the text that follows its number.
    EXPECT_NE(w.result_box.text.find(" dG = -2.94 kcal/mol.\r\n"), std::string::npos);
    EXPECT_NE(w.result_box.text.find(" dG = -7.24 kcal/mol. Total free energy is less than"),
              std::string::npos);

    // print copies the result box under a heading into the main window's output box, makes that
    // box and its close button visible, and tells the user so in one message.
    w.print();
    const MainWindowView& main = p.desktop.main.view;
    EXPECT_EQ(main.output_box, "Total free energy of primer\xb4s ends\r\n" + w.result_box.text);
    EXPECT_TRUE(main.output_box_visible);
    EXPECT_TRUE(main.close_button_visible);
    EXPECT_EQ(p.dialogs.texts(),
              std::vector<std::string>{
                  "Output of this subprogram has been added to main window in main form."});

    // A second count replaces; too short a primer changes nothing.
    w.primer = "ACGTAC";
    // Six letters is the shortest primer accepted, so both ends are the whole primer and the new
    // count replaces the old boxes.
    w.count();
    EXPECT_EQ(w.five_prime_box, "ACGTAC");
    // Three letters is refused with a message, and the boxes keep the previous count's values.
    w.primer = "ACG";
    w.count();
    EXPECT_EQ(p.dialogs.shown.back().text,
              "The primer must hold at least six letters: its ends are its first and last six.");
    EXPECT_EQ(w.five_prime_box, "ACGTAC");
    // clear empties the primer and all three boxes but leaves the results area visible.
    w.clear();
    EXPECT_EQ(w.primer + w.five_prime_box + w.three_prime_box + w.result_box.text, "");
    EXPECT_TRUE(w.results_visible);
}

// With no concentration option chosen, Wetmur-Sninsky uses default primer and salt values and says
// so. Each count appends a line to the result box instead of replacing it.
TEST(TmCalculatorWindows, DefaultsMessagesAndAccumulation) {
    Program p;
    Desktop& d = p.desktop;
    const std::string oligo = "GATTTGGTTAGTATTGAGGTTGAAT";
    d.wetmur_sninsky.input = oligo;
    d.wetmur_sninsky.count();
    // The second count with the same input appends an identical line.
    d.wetmur_sninsky.count();
    EXPECT_EQ(d.wetmur_sninsky.result_box.text,
              "59.77 \xb0"
              "C\r\n59.77 \xb0"
              "C\r\n");
    // The primer message comes before the salt message.
    EXPECT_EQ(p.dialogs.texts()[0], "You did not choose any option, so Cprimer equals 0.000 8 mM.");
    EXPECT_EQ(p.dialogs.texts()[1],
              "You did not choose any option. It is used the option for Csalt in 10x TrueStart "
              "Taq Buffer by Fermentas.");

    // Lowercase input is accepted. The first count has no salt option, and the second picks salt
    // item 1 with a typed 50; both give the same line here.
    d.bolton_mccarthy_rychlik.input = "gatttggttagtattgaggttgaat";
    d.bolton_mccarthy_rychlik.count();
    d.bolton_mccarthy_rychlik.salt_item = 1;
    d.bolton_mccarthy_rychlik.salt_text = "50";
    d.bolton_mccarthy_rychlik.count();
    EXPECT_EQ(d.bolton_mccarthy_rychlik.result_box.text,
              "46.023 \xb0"
              "C\r\n46.023 \xb0"
              "C\r\n");

    // Wallace-Ikatura prints a whole-number Tm.
    d.wallace_ikatura.input = oligo;
    d.wallace_ikatura.count();
    EXPECT_EQ(d.wallace_ikatura.result_box.text,
              "66 \xb0"
              "C\r\n");
    // clear empties both the input and the result box.
    d.wallace_ikatura.clear();
    EXPECT_EQ(d.wallace_ikatura.input + d.wallace_ikatura.result_box.text, "");
}

// Every case below is refused with exactly one error message and adds nothing to the result box.
TEST(TmCalculatorWindows, FailuresAppendNothing) {
    struct Case {
        std::string_view name;
        std::string input;
        std::optional<int> salt_item;
        std::string salt_text;
        std::string message;
    };
    // Digits or spaces among the letters are refused by the nucleotide check. Input of ambiguity
    // letters only, or no input at all, passes that check and fails later in the arithmetic. Bad
    // typed salt values come out as floating point conversion or arithmetic messages.
    const Case kCases[] = {
        {"typed salt no number", "ACGT", 1, "abc", "'abc' is not a valid floating point value"},
        {"zero salt", "ACGT", 1, "0", "Floating point division by zero"},
        {"negative salt", "ACGT", 1, "-5", "Invalid floating point operation"},
        {"no nucleotide codes", "NN 12", 0, "",
         "'NN 12' holds letters other than nucleotide codes."},
        {"ambiguity letters only", "NN", 0, "", "Invalid floating point operation"},
        {"empty", "", std::nullopt, "", "Invalid floating point operation"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh Program per case keeps each case's message count starting at zero.
        Program p;
        BoltonMcCarthyRychlikWindow& w = p.desktop.bolton_mccarthy_rychlik;
        w.input = c.input;
        w.salt_item = c.salt_item;
        w.salt_text = c.salt_text;
        w.count();
        EXPECT_EQ(w.result_box.text, "");
        // ASSERT rather than EXPECT, so back() below is never read from an empty list.
        ASSERT_EQ(p.dialogs.shown.size(), 1u);
        EXPECT_EQ(p.dialogs.shown.back(), (UserMessage{MessageKind::Error, c.message}));
    }
    Program p;
    WetmurSninskyWindow& ws = p.desktop.wetmur_sninsky;
    ws.input = "ACGT";
    // Primer item 2 takes the typed concentration from primer_text.
    ws.primer_item = 2;
    ws.primer_text = "0,0005";  // a decimal comma reads as a point
    ws.salt_item = 0;
    ws.count();
    // A non-empty result shows that the comma-written concentration was accepted.
    EXPECT_EQ(ws.result_box.text.empty(), false);
    // A typed primer concentration that is no number is refused with the conversion message.
    ws.primer_text = "x";
    ws.count();
    EXPECT_EQ(p.dialogs.texts().back(), "'x' is not a valid floating point value");
}

// The oligo table every front end reads, through the three calculators with the buffer's
// concentrations: degenerate primers get the values of the Tm routines, blanks and line
// breaks are ignored, and what is no oligo is refused before any concentration is asked.
TEST(TmCalculatorWindows, TheOligoTable) {
    // The table is read from the test data folder, and each row is one oligo traced under its own
    // name.
    std::ifstream in(std::string(CYTOMARIN_TEST_DATA) + "/oligo_table.json");
    for (const auto& row : nlohmann::json::parse(in)) {
        SCOPED_TRACE(row["name"].get<std::string>());
        Program p;
        Desktop& d = p.desktop;
        // The table's line breaks become CRLF, as typed in a window, and a refusal message quotes
        // this converted text.
        const std::string oligo = with_crlf_line_breaks(row["oligo"].get<std::string>());
        // Choosing item 0 for each concentration avoids the no-option messages, which is why
        // accepted oligos must show no message at all. Wallace-Ikatura takes no concentrations.
        d.wetmur_sninsky.salt_item = 0;
        d.wetmur_sninsky.primer_item = 0;
        d.bolton_mccarthy_rychlik.salt_item = 0;
        d.wetmur_sninsky.input = oligo;
        d.bolton_mccarthy_rychlik.input = oligo;
        d.wallace_ikatura.input = oligo;
        d.wetmur_sninsky.count();
        d.bolton_mccarthy_rychlik.count();
        d.wallace_ikatura.count();
        // A refused oligo gives the same error once from each of the three calculators and no line
        // in any result box.
        if (row.contains("refused")) {
            const UserMessage refusal{MessageKind::Error,
                                      "'" + oligo + "' holds letters other than nucleotide codes."};
            EXPECT_EQ(p.dialogs.shown, (std::vector<UserMessage>(3, refusal)));
            EXPECT_EQ(d.wetmur_sninsky.result_box.text + d.bolton_mccarthy_rychlik.result_box.text +
                          d.wallace_ikatura.result_box.text,
                      "");
            continue;
        }
        // The expected lines are built from the table's numbers with the engine's line formatters,
        // so a row compares values rather than layout.
        const auto& tm = row["tm"];
        EXPECT_EQ(p.dialogs.shown, std::vector<UserMessage>{});
        EXPECT_EQ(d.wetmur_sninsky.result_box.text,
                  wetmur_sninsky_line(tm["wetmur-sninsky"].get<double>()) + "\r\n");
        EXPECT_EQ(
            d.bolton_mccarthy_rychlik.result_box.text,
            bolton_mccarthy_rychlik_line(tm["bolton-mccarthy-rychlik"].get<double>()) + "\r\n");
        EXPECT_EQ(d.wallace_ikatura.result_box.text,
                  wallace_ikatura_line(tm["wallace-ikatura"].get<int>()) + "\r\n");
    }
}

// After a refused oligo the structure tools show no earlier result beside the refusal.
TEST(OligoToolWindows, ARefusedOligoLeavesNoEarlierResult) {
    Program p;
    Desktop& d = p.desktop;
    const std::string good = "GAYGTTTTYGTAGTTTAGGG";
    const std::string bad = "hello world";
    // First each structure tool gets a valid input and produces a result, with no message shown.
    d.end_stability.primer = good;
    d.end_stability.count();
    d.hairpins.input = good;
    d.hairpins.Button1Click();
    d.dot_plot.first = "ACGTTGCA";
    d.dot_plot.second = "TGCAACGT";
    d.dot_plot.show_complementarity();
    d.complementarity.first = good;
    d.complementarity.second = good;
    d.complementarity.find_complementarity();
    ASSERT_TRUE(d.end_stability.results_visible && d.hairpins.analysis && d.dot_plot.analysis &&
                d.complementarity.grid_visible);
    ASSERT_EQ(p.dialogs.shown, std::vector<UserMessage>{});

    // Then each tool gets text that is no oligo. Each refusal is one identical error, and every
    // tool drops the result it had.
    d.end_stability.primer = bad;
    d.end_stability.count();
    d.hairpins.input = bad;
    d.hairpins.Button1Click();
    // Only the dot plot's second sequence and the complementarity's first sequence are changed, so
    // one bad sequence is enough for a refusal.
    d.dot_plot.second = bad;
    d.dot_plot.show_complementarity();
    d.complementarity.first = bad;
    d.complementarity.find_complementarity();
    const UserMessage refusal{MessageKind::Error,
                              "'hello world' holds letters other than nucleotide codes."};
    EXPECT_EQ(p.dialogs.shown, (std::vector<UserMessage>(4, refusal)));
    EXPECT_FALSE(d.end_stability.results_visible);
    EXPECT_EQ(d.end_stability.five_prime_box + d.end_stability.three_prime_box +
                  d.end_stability.result_box.text,
              "");
    EXPECT_FALSE(d.hairpins.analysis.has_value());
    EXPECT_FALSE(d.dot_plot.analysis.has_value());
    EXPECT_FALSE(d.complementarity.grid_visible);
}

TEST(TmChooserWindow, ShowsTheChosenCalculatorOnce) {
    Program p;
    Desktop& d = p.desktop;
    // Choosing index 1 shows the Bolton-McCarthy-Rychlik window and one message about its
    // equation, while other calculators stay hidden.
    d.tm_chooser.choose(1);
    EXPECT_TRUE(d.bolton_mccarthy_rychlik.visible);
    EXPECT_FALSE(d.wetmur_sninsky.visible);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    // rfind from position 0 returns 0 only when the message begins with the given text.
    EXPECT_EQ(p.dialogs.texts()[0].rfind("In this case is for counting used equation by "
                                         "Bolton-McCarthy-Rychlik. You can read about this "
                                         "topic in paper: Rychlik W",
                                         0),
              0u);
    d.bolton_mccarthy_rychlik.close();
    // The index already chosen does nothing, even after its window was closed: the window stays
    // hidden and no message is added.
    d.tm_chooser.choose(1);  // already selected: nothing
    EXPECT_FALSE(d.bolton_mccarthy_rychlik.visible);
    EXPECT_EQ(p.dialogs.shown.size(), 1u);
    // Indices 0 and 2 each show their own window and add one message, making three in all.
    d.tm_chooser.choose(0);
    d.tm_chooser.choose(2);
    EXPECT_TRUE(d.wetmur_sninsky.visible);
    EXPECT_TRUE(d.wallace_ikatura.visible);
    EXPECT_EQ(p.dialogs.shown.size(), 3u);
}

TEST(HairpinWindow, CountsEveryPairAndRefusesShortInput) {
    Program p;
    HairpinWindow& w = p.desktop.hairpins;
    // This twelve-letter lowercase input gives counts of 5, 0 and 2 in count_5n, count_4n and
    // count_3n.
    w.input = "acgaattaattc";
    w.Button1Click();
    ASSERT_TRUE(w.analysis);
    EXPECT_EQ(w.analysis->count_5n, 5);
    EXPECT_EQ(w.analysis->count_4n, 0);
    EXPECT_EQ(w.analysis->count_3n, 2);
    // A new valid input replaces the analysis.
    w.input = "TTTTTTAAAAAAAT";
    w.Button1Click();
    EXPECT_EQ(w.analysis->count_5n, 1);
    // Nine letters is one short of the ten required, so the input is refused with a message.
    w.input = "ACGTACGTA";
    w.Button1Click();
    EXPECT_EQ(p.dialogs.texts(),
              std::vector<std::string>{"The sequence must hold at least 10 letters."});
    EXPECT_EQ(w.analysis->count_5n, 1);  // the last analysis stays
    // BitBtn1Click drops the analysis and empties the input; Button2Click hides the window.
    w.BitBtn1Click();
    EXPECT_FALSE(w.analysis);
    EXPECT_EQ(w.input, "");
    w.visible = true;
    w.Button2Click();
    EXPECT_FALSE(w.visible);
}

TEST(DotPlotWindow, AnalysisMessagesAndSaving) {
    Program p;
    DotPlotWindow& w = p.desktop.dot_plot;
    w.first = "ACGTTGCA";
    w.second = "TGCAACGT";
    // The second sequence is the letter-by-letter complement of the first, so the plot finds a
    // result and shows the results area.
    w.show_complementarity();
    ASSERT_TRUE(w.analysis);
    EXPECT_EQ(w.analysis->result_line, "1. base     24 points");
    EXPECT_TRUE(w.results_visible);

    // Two poly-A sequences cannot pair, and this is told by a message.
    w.first = "AAAA";
    w.second = "AAAA";
    w.show_complementarity();
    EXPECT_EQ(p.dialogs.texts().back(), "These two primers are not annealing.");
    // An empty sequence is refused as an error, naming both primers.
    w.first = "";
    w.show_complementarity();
    EXPECT_EQ(p.dialogs.shown.back(),
              (UserMessage{MessageKind::Error, "Please, insert both primer sequences."}));

    // Saving: cancelled, written, failed.
    std::vector<std::filesystem::path> written;
    // The writer given to save_as records each path and throws ActionError for one path, so three
    // saves cover a cancelled choice, a written file and a failed write.
    const auto write = [&](const std::filesystem::path& path) {
        if (path == "/fails.bmp") throw ActionError("/fails.bmp: Permission denied");
        written.push_back(path);
    };
    // The empty path is read as a cancel, so the first save calls no writer.
    p.dialogs.files = {"", "/matrix.bmp", "/fails.bmp"};
    w.save_as(write);
    w.save_as(write);
    w.save_as(write);
    EXPECT_EQ(written, std::vector<std::filesystem::path>{"/matrix.bmp"});
    // The file request filters for bmp files, and the thrown error's text reaches the user as a
    // message.
    EXPECT_EQ(p.dialogs.file_requests.back().filter, "bmp file|*.bmp");
    EXPECT_EQ(p.dialogs.texts().back(), "/fails.bmp: Permission denied");

    w.visible = true;
    // close_window hides the window, drops the analysis and empties both sequences.
    w.close_window();
    EXPECT_FALSE(w.visible);
    EXPECT_FALSE(w.analysis);
    EXPECT_EQ(w.first + w.second, "");
}

TEST(ComplementarityWindow, ParallelPlacement) {
    Program p;
    ComplementarityWindow& w = p.desktop.complementarity;
    w.first = "acgt";
    w.second = "tgcaaa";
    w.find_complementarity();
    // Each grid row is upper-cased and padded with spaces to 40 characters: 4 plus 36, and 6 plus
    // 34 for the longer sequence. The middle row marks each paired position with '|'.
    EXPECT_EQ(w.grid[0], "ACGT" + std::string(36, ' '));
    EXPECT_EQ(w.grid[1], "||||" + std::string(36, ' '));
    EXPECT_EQ(w.grid[2], "TGCAAA" + std::string(34, ' '));
    // clear_all empties the grid and both sequences.
    w.clear_all();
    EXPECT_EQ(w.grid[0] + w.first + w.second, "");
}

TEST(SequenceWindows, ReverseComplementAccumulatesAndTrims) {
    Program p;
    ReverseComplementWindow& w = p.desktop.reverse_complement;
    w.input = "acg 12\r\nttA";
    // reverse_complement keeps only the letters and upper-cases them: acgttA becomes ACGTTA,
    // reversed ATTGCA, complemented TAACGT.
    w.reverse_complement();
    EXPECT_EQ(w.output.text, "TAACGT");
    w.just_reverse();
    // Results are joined by CRLF. just_reverse turns every character around and upper-cases the
    // letters, so the input's CRLF comes out as LF then CR and the digits read 21.
    EXPECT_EQ(w.output.text, "TAACGT\r\nATT\n\r21 GCA\r\n");
    // just_complement keeps digits, spaces and line breaks in place and complements only the
    // letters, so acg 12 and ttA become TGC 12 and AAT.
    w.just_complement();
    w.reverse_complement();
    EXPECT_EQ(w.output.text, "TAACGT\r\nATT\n\r21 GCA\r\nTGC 12\r\nAAT\r\nTAACGT");
    // None of the three actions changes the input.
    EXPECT_EQ(w.input, "acg 12\r\nttA");
    // Digits alone leave nothing to add, so the output keeps its last text with no trailing
    // separator.
    w.input = "12";
    w.reverse_complement();  // an empty last line goes with the trimming
    EXPECT_EQ(w.output.text, "TAACGT\r\nATT\n\r21 GCA\r\nTGC 12\r\nAAT\r\nTAACGT");
    w.clear();
    EXPECT_EQ(w.input + w.output.text, "");
}

// The tools that keep only A, C, G and T say under their output what else they left out.
TEST(SequenceWindows, LettersLeftOutAreTold) {
    Program p;
    ReverseComplementWindow& rc = p.desktop.reverse_complement;
    // Digits, spaces and line breaks are dropped without being counted. Only the four other
    // letters, N, N, R and Y, make up the note's count.
    rc.input = "acg 12\r\nttA NNRY";
    rc.reverse_complement();
    EXPECT_EQ(rc.output.text, "TAACGT");
    EXPECT_EQ(rc.left_out_note, "4 letters other than A, C, G and T were left out.");
    // An input with nothing left out empties the note, and a count of one uses the singular
    // wording.
    rc.input = "acg";
    rc.reverse_complement();
    EXPECT_EQ(rc.left_out_note, "");
    rc.input = "n";
    rc.reverse_complement();
    EXPECT_EQ(rc.left_out_note, "1 letter other than A, C, G and T was left out.");
    rc.clear();
    EXPECT_EQ(rc.left_out_note, "");

    AcgtFilterWindow& filter = p.desktop.acgt_filter;
    // The filter window writes the kept letters back into its own box, ending with CRLF, and
    // counts what it left out the same way.
    filter.box = "acg 12\r\nttA NNRY";
    filter.clean_unwanted_characters();
    EXPECT_EQ(filter.box, "ACGTTA\r\n");
    EXPECT_EQ(filter.left_out_note, "4 letters other than A, C, G and T were left out.");
    filter.clear_input();
    EXPECT_EQ(filter.left_out_note, "");
}

TEST(SequenceWindows, AcgtFilterAndFinder) {
    Program p;
    AcgtFilterWindow& filter = p.desktop.acgt_filter;
    // The digits and quotes of the 5' and 3' marks go, as do the two N letters.
    filter.box = "5' acg\r\ntnn 3'";
    filter.clean_unwanted_characters();
    EXPECT_EQ(filter.box, "ACGT\r\n");

    SequenceFinderWindow& finder = p.desktop.sequence_finder;
    finder.text = "ccGATcgat";
    finder.query = "gat";
    // Two finds give two equal marks, so each find adds one mark. The mark {2, 3} fits the
    // upper-case GAT starting at index 2, matched regardless of case, and not the later gat.
    finder.find();
    finder.find();
    EXPECT_EQ(finder.marks, (std::vector<Occurrence>{{2, 3}, {2, 3}}));
    finder.query = "";
    // An empty query finds nothing and shows the only message of this test.
    finder.find();
    EXPECT_EQ(p.dialogs.texts(),
              std::vector<std::string>{"Your text does not contain any sequence what you are "
                                       "looking for."});
    finder.clear_all();
    EXPECT_TRUE(finder.marks.empty());
    EXPECT_EQ(finder.text + finder.query, "");
}

TEST(CompositionWindows, GcAndBaseCount) {
    Program p;
    GcContentWindow& gc = p.desktop.gc_content;
    gc.field = "acgtgg";
    // acgtgg has four G or C out of six letters, giving 66.667 %. An empty field gives 0.000 %
    // rather than an error, and each count appends a line.
    gc.count();
    gc.field = "";
    gc.count();
    EXPECT_EQ(gc.result_box.text, "66.667 %\r\n0.000 %\r\n");

    BaseCountWindow& bases = p.desktop.base_count;
    bases.input = "ccggat 12";
    // acgt_filter upper-cases the input, keeps only A, C, G and T, and ends the text with CRLF.
    bases.acgt_filter();
    EXPECT_EQ(bases.input, "CCGGAT\r\n");
    // Counting twice appends every box's lines twice.
    bases.count();
    bases.count();
    EXPECT_EQ(bases.a_box.text, "content of A is 1\r\ncontent of A is 1\r\n");
    EXPECT_EQ(bases.cg_box.text,
              "Ration of CG in sequence is 25.00 %\r\napproximately 10 C in CG context per 40 "
              "nucleotides.\r\nRation of CG in sequence is 25.00 %\r\napproximately 10 C in CG "
              "context per 40 nucleotides.\r\n");
    EXPECT_EQ(bases.chg_box.text,
              "ration of CHG in sequence is 12.50 %\r\nration of CHG in sequence is 12.50 %\r\n");
    // The length is 8 bp because it counts the CRLF the filter left after the six letters.
    bases.length();
    EXPECT_EQ(p.dialogs.texts().back(), "Length of inserted sequence is 8 bp.");

    // Input with no A, C, G or T is upper-cased but refused with a message, and the boxes keep
    // their earlier lines.
    bases.input = "nn 1";
    bases.count();
    EXPECT_EQ(p.dialogs.texts().back(),
              "The text holds no A, C, G or T, so there are no ratios of bases to count.");
    EXPECT_EQ(bases.input, "NN 1");
    EXPECT_EQ(bases.g_box.text, "content of G is 2\r\ncontent of G is 2\r\n");
    // clear empties the input and every result box.
    bases.clear();
    EXPECT_EQ(bases.input + bases.a_box.text + bases.cg_box.text + bases.chg_box.text, "");
}

}  // namespace
}  // namespace cytomarin

namespace cytomarin {
namespace {

// The nearest-neighbour window shows what the engine computes for the oligos it is given
// under the typed reaction, a second oligo paired with the first; refusals say why and
// leave no result beside them.
TEST(NearestNeighborWindow, TmRangeStructuresAndRefusals) {
    Program p;
    NearestNeighborWindow& w = p.desktop.nearest_neighbor;
    // A degenerate oligo alone gives a Tm range and a self-dimer line, with nothing about a second
    // oligo.
    w.first = "ATTAGTTTYGTTTAAGGTTYGA";
    w.count();
    // text is a reference to the result box, so after the second count it reads the new content.
    const std::string& text = w.result_box.text;
    EXPECT_TRUE(
        text.starts_with("Tm of oligo 1: 50.1\x96"
                         "53.8 \xb0"
                         "C\r\n"))
        << text;
    EXPECT_NE(text.find("Dimer of oligo 1 with itself: dG "), std::string::npos);
    EXPECT_EQ(text.find("oligo 2"), std::string::npos);

    // The second oligo is paired with the first under typed values: magnesium 0, temperature 60
    // and salt correction item 1.
    w.second = "TCGAACCTTAAACGAAACTAAT";
    w.magnesium = "0";
    w.temperature = "60";
    w.salt_correction_item = 1;
    w.count();
    // The expected dimer comes straight from the engine, under the reaction these typed fields
    // should give with item 1 as Owczarzy. Its dG and Tm, formatted to two and one decimals, must
    // appear in the window's line.
    const NearestNeighborConditions reaction{50, 0, 0.6, 50, SaltCorrection::Owczarzy};
    const auto dimer = most_stable_dimer("ATTAGTTTYGTTTAAGGTTYGA", "TCGAACCTTAAACGAAACTAAT",
                                         {reaction, 60}, DimerReach::Anywhere);
    ASSERT_TRUE(dimer);
    EXPECT_NE(text.find("Dimer of oligo 1 with oligo 2: dG " + format_fixed(dimer->dg, 2) +
                        " kcal/mol at 60 \xb0"
                        "C, Tm " +
                        format_fixed(dimer->tm, 1)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("at the 3' end of oligo 2"), std::string::npos);
    EXPECT_NE(text.find("Tm of oligo 2: "), std::string::npos);
    // A successful count shows no message.
    EXPECT_TRUE(p.dialogs.shown.empty());

    struct Refusal {
        std::string first;
        std::string oligo;
        std::string message;
    };
    // Each refusal is matched by the start of the last message. The empty result box shows that a
    // refused count also drops the previous result.
    for (const Refusal& r : std::vector<Refusal>{
             {"hello", "50", "'hello' holds letters other than nucleotide codes."},
             {"ACGT", "lots", "'lots' is not a valid floating point value"},
             {"ACGT", "-5", "the oligo concentration must be"},
             {std::string(121, 'A'), "50", "structures take oligos of up to 120 bases"},
         }) {
        w.first = r.first;
        w.oligo = r.oligo;
        w.count();
        ASSERT_FALSE(p.dialogs.shown.empty());
        EXPECT_TRUE(p.dialogs.shown.back().text.starts_with(r.message))
            << p.dialogs.shown.back().text;
        EXPECT_EQ(w.result_box.text, "") << r.message;
    }
    // clear empties both oligos but keeps the reaction fields as typed.
    w.clear();
    EXPECT_EQ(w.first + w.second, "");
    EXPECT_EQ(w.magnesium, "0") << "the reaction stays as typed";
}

}  // namespace
}  // namespace cytomarin

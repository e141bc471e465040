// The design window checks its pairs against a converted genome when a folder is chosen,
// and says so when the folder holds none.
#include <gtest/gtest.h>

#include <fstream>

#include "genome/converted_genome.h"
#include "genome/specificity_check.h"
#include "session/design_window.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

// Keeps only the upper-case letters A, C, G and T, in their order, and drops every other
// character, including line breaks and lower-case letters; for example "ac GT\r\n" gives "GT".
std::string bases_only(const std::string& text) {
    std::string bases;
    for (const char c : text)
        if (std::string_view("ACGT").find(c) != std::string_view::npos) bases.push_back(c);
    return bases;
}

TEST(DesignWindowSpecificity, PairsShowTheirProductsAndAFolderWithoutAGenomeIsAnError) {
    const auto dir = testing::fresh_directory("window_specificity");
    const std::string bases = bases_only(testing::sequence_600());
    std::ofstream(dir / "reference.fa") << ">one\n" << bases << "\n";
    // Builds the converted genome in "index" from the one-record FASTA file with one job, ignoring
    // every progress message; the window's check later reads that folder.
    prepare_converted_genome(dir / "reference.fa", dir / "index", 1, [](const std::string&) {});

    testing::ScriptedDialogs dialogs;
    DesignWindow window(
        TDesignVariant::PlantSelective, dialogs, (dir / "results").string(),
        [](const std::filesystem::path& folder, std::size_t jobs) {
            // The window calls this factory with a folder and a job count, so the second run below
            // checks the folder set just before it.
            return std::unique_ptr<PairCheck>(make_specificity_check(folder, {}, jobs));
        });
    window.view.input_box = testing::sequence_600();
    window.view.specificity_folder = (dir / "index").string();
    window.choose_option_a();
    window.view.bounds = {"1", "200", "350", "600"};
    window.BitBtn1Click();
    window.BitBtn7Click();
    const std::string& report = window.reports().short_report;
    EXPECT_NE(report.find("Products in the converted genome: 1\r\n"), std::string::npos) << report;
    std::size_t lines = 0;
    // Counts every occurrence of the product line, restarting one character past each match; each
    // reported pair should have exactly one.
    for (auto at = report.find("Products in the converted genome: "); at != std::string::npos;
         at = report.find("Products in the converted genome: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, window.reported_pairs().size());
    EXPECT_FALSE(window.reported_pairs().empty());

    // A folder that holds no converted genome stops the run with its message.
    dialogs.shown.clear();
    // The parent folder holds the FASTA file and the index folder, but it is not itself a
    // converted genome.
    window.view.specificity_folder = dir.string();
    window.BitBtn7Click();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().kind, MessageKind::Error);
    EXPECT_NE(dialogs.shown.back().text.find("holds no converted genome"), std::string::npos);
}

}  // namespace
}  // namespace cytomarin

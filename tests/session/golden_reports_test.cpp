// Whole runs of every variant compared line by line with reports checked by hand against
// the report templates. CYTOMARIN_UPDATE_GOLDEN=1 writes the files anew (then check them
// by hand again before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "session/design_window.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so CR LF pairs stay as written; a missing file yields an
// empty string, which expect_golden reports as a missing golden file.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string test_data(const std::string& name) {
    return read_file(fs::path(CYTOMARIN_TEST_DATA) / name);
}

// The text as a box holds it: CR LF line breaks.
std::string in_box(const std::string& text) {
    // Inserts a CR before every LF: "a\nb" becomes "a\r\nb", and a text that already has CR LF
    // would get a second CR.
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void expect_golden(const std::string& name, const std::string& actual) {
    const fs::path path = fs::path(CYTOMARIN_TEST_DATA) / "golden" / name;
    // Any value of the variable, even "0", makes getenv non-null, so the actual text replaces the
    // golden file and nothing is compared.
    if (std::getenv("CYTOMARIN_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    const std::string expected = read_file(path);
    ASSERT_FALSE(expected.empty()) << "no golden file " << path;
    // Line by line, so that a difference names its line.
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string expected_line;
    std::string actual_line;
    // std::getline splits on LF only, so each line keeps its CR and line endings are compared too;
    // the first line that differs stops the test.
    for (int line = 1; std::getline(e, expected_line); ++line) {
        ASSERT_TRUE(std::getline(a, actual_line)) << name << ": ends before line " << line;
        ASSERT_EQ(actual_line, expected_line) << name << ", line " << line;
    }
    EXPECT_FALSE(std::getline(a, actual_line)) << name << ": more lines than expected";
    // The whole-text check still catches what the line loop cannot, such as a final line break
    // present in only one of the two texts.
    EXPECT_EQ(actual, expected) << name;
}

struct GoldenCase {
    TDesignVariant variant;
    bool step;
    bool batch;
};

std::string case_name(const GoldenCase& c) {
    // The files are named as the command line names the variants.
    constexpr std::string_view kStems[] = {"plant-selective", "plant-nonselective",
                                           "mammal-selective", "mammal-nonselective"};
    // The stems are indexed by the variant's underlying value, so their order must follow the
    // enumerators; for example the variant with value 0, with step and batch set, gives
    // "plant-selective_B_batch".
    return std::string(kStems[static_cast<std::size_t>(c.variant)]) + (c.step ? "_B" : "_A") +
           (c.batch ? "_batch" : "_single");
}

TEST(GoldenReports, EveryVariantOptionAndMode) {
    const std::string first = test_data("plant_like_1.txt");
    const std::string second = test_data("plant_like_2.txt");
    const std::string batch = ">first record\n" + first + "\n>second record\n" + second;
    for (const auto variant : kAllVariants) {
        for (const bool step : {false, true}) {
            for (const bool batch_mode : {false, true}) {
                const GoldenCase c{variant, step, batch_mode};
                const std::string name = case_name(c);
                SCOPED_TRACE(name);
                testing::ScriptedDialogs dialogs;
                const fs::path results = fs::path(::testing::TempDir()) / ("golden_" + name);
                // Clears files left by an earlier run, so the batch result files read below can
                // only come from this one.
                fs::remove_all(results);
                DesignWindow window(variant, dialogs, results);
                if (batch_mode) {
                    window.load_batch_text(in_box(batch));
                } else {
                    window.view.input_box = in_box(first);
                }
                // Option B designs step by step over the whole text; option A first confirms the
                // bounds 1, 250, 300 and 600 and then runs.
                if (step) {
                    window.RadioButton2Click();
                    window.Button5Click();
                } else {
                    window.choose_option_a();
                    window.view.bounds = {"1", "250", "300", "600"};
                    window.BitBtn1Click();
                    window.BitBtn7Click();
                }
                for (const auto& m : dialogs.shown) {
                    EXPECT_NE(m.kind, MessageKind::Error) << m.text;
                }
                // A batch run writes its reports to the files that result_file_names names for the
                // variant and option, and leaves the window's own reports empty.
                if (batch_mode) {
                    const auto files = result_file_names(
                        variant, step ? RunOption::StepByStep : RunOption::RegionSelected);
                    expect_golden(name + "_short.txt", read_file(results / files.short_file));
                    expect_golden(name + "_long.txt", read_file(results / files.long_file));
                    EXPECT_EQ(window.reports(), Reports{});
                } else {
                    expect_golden(name + "_short.txt", window.reports().short_report);
                    expect_golden(name + "_long.txt", window.reports().long_report);
                }
            }
        }
    }
}

}  // namespace
}  // namespace cytomarin

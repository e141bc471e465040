// Files, examples, saving, the results button and help of the design windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/text/text_file.h"
#include "session/design_window.h"
#include "session/design_window_texts.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

namespace fs = std::filesystem;
using V = TDesignVariant;

// Bundles the scripted dialogs, a fresh directory named per test, and the design window that
// writes its results under that directory.
struct Window {
    // Declared before window so that it and dir are constructed first: members are built in
    // declaration order, and the window's constructor takes both.
    testing::ScriptedDialogs dialogs;
    fs::path dir;
    DesignWindow window;
    explicit Window(V variant, const std::string& name = "files")
        : dir(testing::fresh_directory(name)), window(variant, dialogs, dir / "results") {}

    // An option-A run on the pasted test sequence.
    void run() {
        window.view.input_box = testing::sequence_600();
        window.choose_option_a();
        window.view.bounds = {"1", "200", "350", "600"};
        window.BitBtn1Click();
        window.BitBtn7Click();
        ASSERT_TRUE(window.view.report_box_visible);
    }
    // An option-A batch run on the built-in example records.
    void run_example_batch() {
        // Showing and loading the example moves the window into batch mode before the same bounds
        // and buttons are used.
        window.show_example();
        window.load_example();
        window.choose_option_a();
        window.view.bounds = {"1", "200", "350", "600"};
        window.BitBtn1Click();
        window.BitBtn7Click();
    }
};

TEST(DesignWindowFiles, ExampleViewAndLoad) {
    for (V variant : kAllVariants) {
        SCOPED_TRACE(variant_captions(variant).window_name);
        Window w(variant);
        DesignWindowView& v = w.window.view;
        w.window.show_example();
        EXPECT_EQ(input_area_front(v), InputAreaBox::Example);
        EXPECT_TRUE(v.example_buttons_visible);
        w.window.load_example();

        EXPECT_TRUE(w.window.batch_mode());
        EXPECT_EQ(input_area_front(v), InputAreaBox::Batch);
        EXPECT_FALSE(v.example_box_visible);
        EXPECT_FALSE(v.example_buttons_visible);
        EXPECT_TRUE(w.window.view.settings.quiet_start);
        EXPECT_FALSE(v.length_button_visible);
        EXPECT_FALSE(v.original_box_visible);
        std::size_t headers = 0;
        std::size_t bases = 0;
        for (std::size_t i = 0; i < v.batch_box.size(); ++i) {
            // A header is a '>' at the very start of the text or right after a line feed. The loop
            // then jumps to the end of that line, so header letters are not counted as bases.
            if (v.batch_box[i] == '>' && (i == 0 || v.batch_box[i - 1] == '\n')) {
                ++headers;
                i = v.batch_box.find('\n', i);
                continue;
            }
            // Only uppercase A, C, G and T are counted.
            if (std::string_view("ACGT").find(v.batch_box[i]) != std::string_view::npos) ++bases;
        }
        // Seven records holding 4,200 bases, 600 each.
        EXPECT_EQ(headers, 7u);
        EXPECT_EQ(bases, 4200u);
        // The first line feed must sit directly after a CR, so the example's lines end in CR LF.
        EXPECT_EQ(v.batch_box.find('\n'), v.batch_box.find("\r\n") + 1);
    }
}

// The example box keeps the person's edits, and they are what is loaded.
TEST(DesignWindowFiles, EditedExampleIsWhatLoads) {
    Window w(V::PlantSelective);
    w.window.show_example();
    w.window.view.example_box = ">mine\r\nACGT\r\n";
    // Closing and reopening the example must not reset it.
    w.window.close_example();
    w.window.show_example();
    EXPECT_EQ(w.window.view.example_box, ">mine\r\nACGT\r\n");
    w.window.load_example();
    EXPECT_EQ(w.window.view.batch_box, ">mine\r\nACGT\r\n");
}

TEST(DesignWindowFiles, OpenAndLoadFromFile) {
    Window w(V::PlantNonSelective);
    const fs::path file = w.dir / "in.txt";
    // The file uses LF breaks and a two-byte UTF-8 sequence.
    write_text_file(file, "acgt\n5\xc2\xb4\n");  // UTF-8 as editors write it
    w.window.view.original_caption_visible = true;

    // Cancelled: nothing changes.
    w.window.view.input_box = "typed";
    // No file is scripted here, so both dialogs come back cancelled.
    w.window.open_file();
    w.window.load_from_file();
    EXPECT_EQ(w.window.view.input_box, "typed");
    EXPECT_FALSE(w.window.batch_mode());
    // Each call still asks for a file, and the two calls use different filters.
    EXPECT_EQ(w.dialogs.file_requests.size(), 2u);
    EXPECT_EQ(w.dialogs.file_requests[0],
              (FileRequest{FileDialogKind::Open, "Text file (*.txt)|*.txt", {}}));
    EXPECT_EQ(w.dialogs.file_requests[1].filter, "text files|*.txt");

    // A file that cannot be read: its error, nothing changes.
    w.dialogs.files = {w.dir / "missing.txt", w.dir / "missing.txt"};
    w.window.open_file();
    w.window.load_from_file();
    EXPECT_EQ(w.dialogs.texts(), std::vector<std::string>(2, (w.dir / "missing.txt").string() +
                                                                 ": No such file or directory"));
    EXPECT_EQ(w.window.view.input_box, "typed");
    EXPECT_FALSE(w.window.batch_mode());
    // A failed read leaves the original caption as it was.
    EXPECT_TRUE(w.window.view.original_caption_visible);

    // Read as the box holds text: CR LF, single-byte characters; mode and boxes unchanged.
    w.dialogs.files = {file, file};
    w.window.open_file();
    // LF becomes CR LF and the two UTF-8 bytes become a single byte.
    EXPECT_EQ(w.window.view.input_box, "acgt\r\n5\xb4\r\n");
    EXPECT_FALSE(w.window.batch_mode());
    // Only loading, not opening, switches the window to batch mode and copies the text into the
    // batch box.
    w.window.load_from_file();
    EXPECT_TRUE(w.window.batch_mode());
    EXPECT_EQ(w.window.view.batch_box, "acgt\r\n5\xb4\r\n");
    EXPECT_TRUE(w.window.view.settings.quiet_start);
    // Only this window hides the caption "Original sequence" too.
    EXPECT_FALSE(w.window.view.original_caption_visible);
}

TEST(DesignWindowFiles, SaveOutputPerVariant) {
    for (V variant : kAllVariants) {
        SCOPED_TRACE(variant_captions(variant).window_name);
        Window w(variant, "save");
        const fs::path file = w.dir / "out.txt";

        // Nothing shown yet: no dialog, nothing written.
        w.window.save_output();
        EXPECT_TRUE(w.dialogs.file_requests.empty());

        w.run();
        w.dialogs.files = {file};
        w.window.save_output();
        ASSERT_EQ(w.dialogs.file_requests.size(), 1u);
        EXPECT_EQ(w.dialogs.file_requests[0].kind, FileDialogKind::Save);
        EXPECT_EQ(w.dialogs.file_requests[0].filter, design_window_texts(variant).save_filter);
        const std::string saved = read_text_file(file);
        const std::string& short_report = w.window.reports().short_report;
        // The plant non-selective window writes the short report as plain text. Every other window
        // writes RTF with that header, and the check looks only at the first report line followed
        // by its paragraph mark.
        if (variant == V::PlantNonSelective) {
            EXPECT_EQ(saved, short_report);
        } else {
            EXPECT_EQ(saved.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
            // The first report line, a paragraph of its own.
            const std::string first_line = short_report.substr(0, short_report.find("\r\n"));
            EXPECT_NE(saved.find(first_line + "\\par\r\n"), std::string::npos);
        }

        // With the details shown, the long report goes, also as a "picture".
        w.window.show_details();
        // Both saves write to the same file, so the text read below is what save_as_picture wrote
        // last.
        w.dialogs.files = {file, file};
        w.window.save_output();
        w.window.save_as_picture();
        EXPECT_EQ(w.dialogs.file_requests.back().kind, FileDialogKind::SavePicture);
        const std::string long_saved = read_text_file(file);
        const std::string& long_report = w.window.reports().long_report;
        // The last line of the long report, written as it stands.
        const std::string trimmed =
            long_report.substr(0, long_report.find_last_not_of("\r\n ") + 1);
        const std::string last_line = trimmed.substr(trimmed.rfind('\n') + 1);
        EXPECT_NE(long_saved.find(last_line), std::string::npos) << last_line;
        if (variant == V::PlantNonSelective) {
            EXPECT_EQ(long_saved, long_report);
        }
    }
}

TEST(DesignWindowFiles, FailedSaveKeepsTheOldFile) {
    Window w(V::PlantSelective, "save_fails");
    w.run();
    const fs::path file = w.dir / "kept.txt";
    write_text_file(file, "before");
    // The first path lies in a folder that does not exist; the empty second path cancels.
    w.dialogs.files = {w.dir / "no" / "such" / "folder.txt", ""};
    w.window.save_output();
    w.window.save_output();  // cancelled
    // The cancelled second save adds no message, so the last message is still the first save's
    // error.
    EXPECT_EQ(w.dialogs.texts().back(),
              (w.dir / "no" / "such" / "folder.txt").string() + ": No such file or directory");
    EXPECT_EQ(read_text_file(file), "before");
}

TEST(DesignWindowFiles, ResultsButtonPerVariant) {
    struct Case {
        V variant;
        std::vector<std::string> chosen;     // then cancelled
        std::vector<std::string> cancelled;  // messages
    };
    // The plant selective window shows no message whether a file is chosen or not. The others name
    // the chosen file and report a cancel.
    const Case kCases[] = {
        {V::PlantSelective, {}, {}},
        {V::PlantNonSelective, {"File : /r/a.txt"}, {"Open file was cancelled"}},
        {V::MammalSelective, {"File : /r/a.txt"}, {"Open file was cancelled"}},
        {V::MammalNonSelective, {"File : /r/a.txt"}, {"Open file was cancelled"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(variant_captions(c.variant).window_name);
        Window w(c.variant, "results_button");
        // One scripted file: the first press receives it, and the second finds none and is
        // cancelled.
        w.dialogs.files = {"/r/a.txt"};
        w.window.results_button();
        EXPECT_EQ(w.dialogs.texts(), c.chosen);
        // Clearing the messages leaves only the second press's message for the check below.
        w.dialogs.shown.clear();
        w.window.results_button();
        EXPECT_EQ(w.dialogs.texts(), c.cancelled);
        // The dialog opens in the window's results folder.
        EXPECT_EQ(w.dialogs.file_requests.back(),
                  (FileRequest{FileDialogKind::Open, "text file|*.txt", w.dir / "results"}));
    }
}

TEST(DesignWindowFiles, BatchRunShowsTheResultsButton) {
    Window w(V::MammalNonSelective, "batch_results");
    // The caption stays empty until a batch has run.
    EXPECT_EQ(w.window.view.results_caption, "");
    w.run_example_batch();
    const DesignWindowView& v = w.window.view;
    EXPECT_TRUE(v.results_button_visible);
    EXPECT_FALSE(v.report_box_visible);
    EXPECT_EQ(v.results_caption, "Results are saved in location: " + (w.dir / "results").string() +
                                     "\r\nIt is recommended to change the names of files with "
                                     "results.");
    // Every result file must hold more than 1,000 bytes.
    for (const auto& file : w.window.result_files())
        EXPECT_GT(fs::file_size(file), 1000u);
}

// The result files of a batch hold that batch alone, also after a single run whose report
// the window still shows: the same files as a window that never ran.
TEST(DesignWindowFiles, ABatchAfterASingleRunWritesOnlyTheBatch) {
    const auto batch_files = [](Window& w) {
        w.run_example_batch();
        std::vector<std::string> texts;
        for (const auto& file : w.window.result_files())
            texts.push_back(read_text_file(file));
        return texts;
    };
    Window fresh(V::PlantSelective, "batch_alone");
    Window used(V::PlantSelective, "batch_after_single");
    used.run();
    // The fresh window's files are the reference that the window with an earlier single run must
    // match.
    const std::vector<std::string> expected = batch_files(fresh);
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(batch_files(used), expected);

    // A batch whose files cannot be made leaves the single run's report on screen.
    Window failing(V::PlantSelective, "batch_fails_after_single");
    failing.run();
    const Reports shown = failing.window.reports();
    // A plain file at the results path keeps the batch from creating its folder there.
    std::ofstream(failing.dir / "results") << "a file where the folder should be";
    failing.run_example_batch();
    EXPECT_EQ(failing.dialogs.shown.back().kind, MessageKind::Error);
    // The failed batch must not replace the reports from the single run.
    EXPECT_EQ(failing.window.reports(), shown);
}

TEST(DesignWindowFiles, HelpLiesOverTheOutputUntilARunStarts) {
    Window w(V::PlantSelective, "help");
    const std::string& help = w.window.view.help_box;
    // The help text must keep its exact line breaks and spacing, including the lines holding only
    // spaces.
    EXPECT_EQ(help.rfind("SHORT NOTE HOW TO WORK WITH CYTOMARIN\r\n\r\nPlease, follow", 0), 0u);
    EXPECT_NE(help.find("separate windows.\r\n \r\n\r\nOption B "), std::string::npos);
    EXPECT_NE(help.find("too long.\r\n  \r\n\r\n4.STEP\r\n"), std::string::npos);
    EXPECT_TRUE(help.ends_with("basic \r\nsettings\r\n"));
    EXPECT_EQ(help.find("CSV"), std::string::npos);
    EXPECT_EQ(help.find("SantaLucia"), std::string::npos);

    w.window.show_help();
    EXPECT_EQ(output_area_front(w.window.view), OutputAreaBox::Help);
    w.window.close_help();
    // Closing the help leaves nothing at the front of the output area.
    EXPECT_EQ(output_area_front(w.window.view), OutputAreaBox::None);
    w.window.show_help();
    // A run brings the report to the front even while the help is shown.
    w.run();
    EXPECT_EQ(output_area_front(w.window.view), OutputAreaBox::Report);
}

TEST(DesignWindowFiles, ClearSequenceCoversTheExample) {
    Window w(V::PlantSelective, "clear_example");
    w.window.show_example();
    // Clearing the sequence brings the input box back in front of the example and hides the
    // example buttons.
    w.window.Clear_sequence();
    EXPECT_EQ(input_area_front(w.window.view), InputAreaBox::Input);
    EXPECT_FALSE(w.window.view.example_buttons_visible);
}

TEST(DesignWindowFiles, ModifiedCaptionHidesOnlyBesideTheOriginal) {
    Window w(V::PlantSelective, "caption");
    w.window.view.modified_caption_visible = true;
    // Before any run, the click leaves the caption shown.
    w.window.modified_caption_clicked();
    EXPECT_TRUE(w.window.view.modified_caption_visible);
    w.window.view.input_box = testing::sequence_600();
    w.window.choose_option_a();
    w.window.view.bounds = {"1", "200", "350", "600"};
    // After BitBtn1Click alone, without BitBtn7Click, the same click hides it.
    w.window.BitBtn1Click();
    w.window.modified_caption_clicked();
    EXPECT_FALSE(w.window.view.modified_caption_visible);
}

TEST(DesignWindowFiles, TimerStopsAtTheEnd) {
    Window w(V::MammalSelective, "timer");
    // 150 ticks are more than enough to reach the end, and the bar must stop at 100 rather than go
    // past it.
    for (int i = 0; i < 150; ++i)
        w.window.timer_tick();
    EXPECT_EQ(w.window.view.progress_position, 100);
}

}  // namespace
}  // namespace cytomarin

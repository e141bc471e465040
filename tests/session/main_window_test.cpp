// The main window: choosing a design window, "Clear Input", the help texts.
#include "session/main_window.h"

#include <gtest/gtest.h>

#include "session/desktop.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// The message expected when a model button is pressed before either selectivity is chosen.
constexpr std::string_view kChooseVariant =
    "Please, select an option from menu of variants. You need to choose selective or "
    "non-selective version.";

// Members initialise in declaration order: dialogs exists before the desktop that takes it, and
// the main reference binds to the desktop's own main window once that is built.
struct Program {
    testing::ScriptedDialogs dialogs;
    Desktop desktop{dialogs, ::testing::TempDir() + "main_window_results"};
    MainWindow& main = desktop.main;

    // Lists the variants whose design window is visible, in kAllVariants order, which the expected
    // lists below must follow.
    std::vector<V> shown() {
        std::vector<V> v;
        for (V variant : kAllVariants) {
            if (desktop.design(variant).view.window_visible) v.push_back(variant);
        }
        return v;
    }
};

// Steps on the variant group and the model buttons, and what the main window shows after
// each: which design windows, which model buttons, which message.
TEST(MainWindow, VariantChoice) {
    enum Step { Selective, NonSelective, Plant, Mammal };
    // The expected state after one step: the visible design windows, the visibility of each model
    // button, and whether the choose-a-variant message appeared.
    struct After {
        Step step;
        std::vector<V> shown;
        bool plant_button;
        bool mammal_button;
        bool message;
    };
    struct Case {
        std::string_view name;
        std::vector<After> steps;
    };
    // Index 0 of the variant group is selective and 1 is non-selective. A model button shows that
    // model's design window and hides the other button; choosing a selectivity again hides the
    // design windows but leaves the buttons as they were.
    const Case kCases[] = {
        {"no variant chosen", {{Plant, {}, true, true, true}, {Mammal, {}, true, true, true}}},
        {"selective plants",
         {{Selective, {}, true, true, false}, {Plant, {V::PlantSelective}, true, false, false}}},
        {"switching selectivity keeps the model",
         {{NonSelective, {}, true, true, false},
          {Mammal, {V::MammalNonSelective}, false, true, false},
          {Selective, {}, false, true, false},
          {Mammal, {V::MammalSelective}, false, true, false},
          {NonSelective, {}, false, true, false},
          {Mammal, {V::MammalNonSelective}, false, true, false}}},
        {"non-selective plants",
         {{NonSelective, {}, true, true, false},
          {Plant, {V::PlantNonSelective}, true, false, false}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Program p;
        for (const auto& after : c.steps) {
            // Cleared before each step so that the message expectation covers that step alone.
            p.dialogs.shown.clear();
            switch (after.step) {
                case Selective:
                    p.main.variant_clicked(0);
                    break;
                case NonSelective:
                    p.main.variant_clicked(1);
                    break;
                case Plant:
                    p.main.model_button_clicked(ModelButton::Plant);
                    break;
                case Mammal:
                    p.main.model_button_clicked(ModelButton::Mammal);
                    break;
            }
            // p.shown() must equal the expected list exactly, order included.
            EXPECT_EQ(p.shown(), after.shown);
            EXPECT_EQ(p.main.view.plant_button_visible, after.plant_button);
            EXPECT_EQ(p.main.view.mammal_button_visible, after.mammal_button);
            // The choose-a-variant text is expected only in the steps marked with a message, and
            // then as the only message.
            EXPECT_EQ(p.dialogs.texts(), after.message
                                             ? std::vector<std::string>{std::string(kChooseVariant)}
                                             : std::vector<std::string>{});
        }
    }
}

TEST(MainWindow, ClearInputEmptiesInputBoxesOnly) {
    Program p;
    p.main.variant_clicked(0);
    p.main.model_button_clicked(ModelButton::Plant);
    p.main.append_output("line\r\n");
    for (V variant : kAllVariants)
        p.desktop.design(variant).view.input_box = "ACGT";
    DesignWindow& mammal = p.desktop.design(V::MammalNonSelective);
    mammal.load_batch_text(">a\r\nACGT\r\n");
    mammal.view.settings.filters_off = true;

    p.main.clear_input();

    // clear_input takes back the variant choice and offers both models again, but the plant window
    // it opened stays visible.
    EXPECT_FALSE(p.main.view.variant_item);
    EXPECT_TRUE(p.main.view.plant_button_visible);
    EXPECT_TRUE(p.main.view.mammal_button_visible);
    EXPECT_EQ(p.main.view.output_box, "");
    EXPECT_FALSE(p.main.view.output_box_visible);
    EXPECT_TRUE(p.main.view.close_button_visible);  // "Close" is left as it was
    for (V variant : kAllVariants)
        EXPECT_EQ(p.desktop.design(variant).view.input_box, "");
    EXPECT_EQ(p.shown(), std::vector<V>{V::PlantSelective});
    EXPECT_EQ(mammal.view.batch_box, ">a\r\nACGT\r\n");
    EXPECT_TRUE(mammal.batch_mode());
    EXPECT_TRUE(mammal.view.settings.filters_off);
}

TEST(MainWindow, HelpTexts) {
    struct Case {
        std::string_view name;
        // A pointer to the help handler under test, called through p.main.
        void (MainWindow::*item)();
        std::string_view box_starts;  // empty: the item shows messages, not the box
        std::string_view box_ends;
        // The expected line count: CR LF breaks, plus one when the text lacks a final break.
        std::size_t lines;
        // How many messages the item shows; the first three items show messages only.
        std::size_t messages;
    };
    const Case kCases[] = {
        {"Input", &MainWindow::help_input, "", "", 0, 2},
        {"Output", &MainWindow::help_output, "", "", 0, 1},
        {"ACGT filter", &MainWindow::help_acgt_filter, "", "", 0, 1},
        {"Melting temperatures counting", &MainWindow::help_melting_temperatures,
         "MELTING TEMPERATURE (Tm)\r\nWallace-Ikatura is an alternative formula",
         "probes only in the range of 14-20 bp. After application", 2, 0},
        {"Literature", &MainWindow::help_literature, "References:\r\n1.) Wu DY",
         "_medline31399242\r\n", 23, 0},
        {"Default setting", &MainWindow::help_default_setting,
         "For melting temperature counting, formula by Wetmur and Sninsky",
         "set between 25 and 40 nucleotides. \r\n", 2, 0},
        {"Conditions", &MainWindow::help_conditions, "The selective variant serves",
         "must be lower than 5 degrees of Celsius.\r\n", 7, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Program p;
        // Another help text is shown and then closed first, so each item must show its box from
        // the hidden state.
        p.main.help_conditions();  // something else shown before
        p.main.close_button_clicked();
        (p.main.*c.item)();
        EXPECT_EQ(p.dialogs.shown.size(), c.messages);
        if (c.box_starts.empty()) {
            EXPECT_FALSE(p.main.view.help_box_visible);
            continue;
        }
        const std::string& box = p.main.view.help_box;
        EXPECT_TRUE(p.main.view.help_box_visible);
        EXPECT_TRUE(p.main.view.close_button_visible);
        // rfind with start 0 can only match at position 0, so this checks that the box starts with
        // the text.
        EXPECT_EQ(box.rfind(c.box_starts, 0), 0u) << box;
        EXPECT_NE(box.find(c.box_ends), std::string::npos) << box;
        std::size_t lines = 0;
        // Steps two past each match to skip the CR LF pair; a box "a\r\nb" has one break and no
        // final one, so it counts as 2 lines.
        for (std::size_t at = box.find("\r\n"); at != std::string::npos;
             at = box.find("\r\n", at + 2))
            ++lines;
        // The Tm text's paragraph has no final line break.
        EXPECT_EQ(lines + (box.ends_with("\r\n") ? 0 : 1), c.lines) << box;
    }
}

TEST(MainWindow, LiteratureListFormAndCodePage) {
    Program p;
    // The literature list is in the help box from construction, before any help item is chosen,
    // but the box is hidden.
    const std::string& list = p.main.view.help_box;  // the box holds it from the start
    EXPECT_FALSE(p.main.view.help_box_visible);
    // Entries 1 to 22 each begin a line; with the "References:" heading they make the 23 lines
    // that the HelpTexts case expects for the literature item.
    for (int n = 1; n <= 22; ++n) {
        const std::string number = "\r\n" + std::to_string(n) + ".) ";
        EXPECT_NE(list.find(number), std::string::npos) << n;
    }
    std::size_t markers = 0;
    for (auto at = list.find("_medline"); at != std::string::npos;
         at = list.find("_medline", at + 1))
        ++markers;
    EXPECT_EQ(markers, 22u);
    // Umlauts of author names as single bytes of the Western European code page.
    EXPECT_NE(list.find("Bl\xf6"
                        "cker"),
              std::string::npos);
}

TEST(MainWindow, CloseHidesHelpAndEmptiesOutput) {
    Program p;
    p.main.help_literature();
    p.main.append_output("A\r\n");
    p.main.append_output("B\r\n");
    EXPECT_EQ(p.main.view.output_box, "A\r\nB\r\n");
    p.main.close_button_clicked();
    EXPECT_FALSE(p.main.view.help_box_visible);
    EXPECT_FALSE(p.main.view.output_box_visible);
    EXPECT_EQ(p.main.view.output_box, "");
    EXPECT_FALSE(p.main.view.close_button_visible);
    // Closing hides the help box but keeps its text, which still starts with the literature list.
    EXPECT_EQ(p.main.view.help_box.rfind("References:", 0), 0u);
}

// Closing the main window ends the program at once: no farewell of the design window that
// is open, nothing asked, and the main window does not come back.
TEST(MainWindow, ClosingEndsTheProgram) {
    Program p;
    p.main.variant_clicked(0);
    p.main.model_button_clicked(ModelButton::Plant);
    // Another desktop window is made visible before closing, and still nothing is shown or asked.
    p.desktop.end_stability.visible = true;
    EXPECT_FALSE(p.main.view.program_ended);

    p.main.close_window();

    EXPECT_TRUE(p.main.view.program_ended);
    EXPECT_FALSE(p.main.view.visible);
    EXPECT_TRUE(p.dialogs.shown.empty());
    // The plant design window stays visible; only the main window is hidden and marked ended.
    EXPECT_EQ(p.shown(), std::vector<V>{V::PlantSelective});
}

// window_order gives the names of the desktop's windows in the order it creates them; the
// comparison needs the exact sequence.
TEST(Desktop, WindowsInTheirCreationOrder) {
    const std::vector<std::string_view> expected = {"TInterface_form1",
                                                    "Tdot_plot_form",
                                                    "Tcomplementarity_form",
                                                    "TTm_data",
                                                    "THairpin_Form1",
                                                    "TRC_Form",
                                                    "TAGCT_form",
                                                    "TSF_Form",
                                                    "TTD_form",
                                                    "TTm_Form",
                                                    "TWS",
                                                    "TBMR",
                                                    "TWI_Form",
                                                    "TGC_content",
                                                    "Tbase_count_form",
                                                    "TForm1",
                                                    "TForm1_sel_an",
                                                    "TForm1B",
                                                    "TForm1Ban",
                                                    "TTm_dataB",
                                                    "TTm_dataBan",
                                                    "TTm_data_An_sel",
                                                    "TForm2",
                                                    "TNearestNeighborForm"};
    testing::ScriptedDialogs dialogs;
    Desktop desktop(dialogs, ::testing::TempDir() + "order_results");
    EXPECT_EQ(desktop.window_order(), expected);
}

// A run hides the main window behind the progress window and gives both back at the end,
// also when it fails; a design window's "Close" offers both models again.
TEST(Desktop, RunsAndCloseReachTheMainWindow) {
    struct DuringRun {
        // Each default is the opposite of what a run should show, so the checks below fail if the
        // runner never calls this hook.
        bool main_visible = true;
        bool design_visible = true;
        bool progress_visible = false;
    };
    struct Case {
        std::string_view pairing_limit;
        std::string_view error;  // empty: the run ends well
    };
    // A pairing limit of "x" makes the run fail with the message shown; "45" runs through.
    const Case kCases[] = {{"45", ""}, {"x", "'x' is not a valid floating point value"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pairing_limit);
        testing::ScriptedDialogs dialogs;
        DuringRun during;
        Desktop* seen = nullptr;
        Desktop desktop(dialogs, ::testing::TempDir() + "desktop_results",
                        [&](const std::function<void()>& work) {
                            during = {seen->main.view.visible,
                                      seen->design(V::PlantSelective).view.window_visible,
                                      seen->progress.visible};
                            work();
                        });
        seen = &desktop;
        DesignWindow& w = desktop.design(V::PlantSelective);
        desktop.main.variant_clicked(0);
        desktop.main.model_button_clicked(ModelButton::Plant);
        w.view.input_box = testing::sequence_600();
        w.choose_option_a();
        w.view.bounds = {"1", "200", "350", "600"};
        w.BitBtn1Click();
        // Set after the regions are confirmed, so the value is read when the run starts.
        w.view.settings.pairing_limit = std::string(c.pairing_limit);
        dialogs.shown.clear();
        w.BitBtn7Click();

        EXPECT_FALSE(during.main_visible);
        EXPECT_FALSE(during.design_visible);
        EXPECT_TRUE(during.progress_visible);
        if (!c.error.empty()) {
            EXPECT_EQ(dialogs.texts().back(), c.error);
        }
        // The report box appears only when the run ended without an error.
        EXPECT_EQ(w.view.report_box_visible, c.error.empty());
        EXPECT_TRUE(desktop.main.view.visible);
        EXPECT_FALSE(desktop.progress.visible);
        EXPECT_FALSE(desktop.running());
        EXPECT_TRUE(w.view.window_visible);
        EXPECT_TRUE(w.view.maximized);
        // Both the desktop's progress window and the design window end at 1, whether the run
        // succeeded or failed.
        EXPECT_EQ(desktop.progress.position, 1);  // the run's own tick
        EXPECT_EQ(w.view.progress_position, 1);

        // A design window's Close clears the main window's variant choice and shows both model
        // buttons again.
        w.Close();
        EXPECT_FALSE(w.view.window_visible);
        EXPECT_FALSE(desktop.main.view.variant_item);
        EXPECT_TRUE(desktop.main.view.plant_button_visible);
        EXPECT_TRUE(desktop.main.view.mammal_button_visible);
    }
}

}  // namespace
}  // namespace cytomarin

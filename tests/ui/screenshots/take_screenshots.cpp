// Pictures of the windows as a person sees them, each design window after "Confirm", after
// "B.)" and after a run of either option, for a look at the layout: run by
// scripts/screenshots under a virtual display of a laptop's 1366 x 768.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "session/session_fixtures.h"
#include "ui/box_text.h"
#include "ui/conditions_dialog_widget.h"
#include "ui/design_window_widget.h"
#include "ui/desktop_widgets.h"
#include "ui/main_window_widget.h"
#include "ui/progress_window_widget.h"
#include "ui/widget_driver.h"

namespace {

using namespace cytomarin;
using ui::testing::child;
namespace fs = std::filesystem;

// Without a window manager nothing maximizes: the room a maximized window has on a
// 1366 x 768 screen, less a task bar of 48 and a title bar of 30.
constexpr QSize kMaximizedOnLaptop(1366, 690);

void save(QWidget* window, const fs::path& dir, const std::string& suffix = "") {
    QApplication::processEvents();
    const fs::path file = dir / (window->objectName().toStdString() + suffix + ".png");
    if (!window->grab().save(QString::fromStdString(file.string()))) {
        std::cerr << "error: cannot write " << file << "\n";
        std::exit(1);
    }
    std::cout << file.string() << "\n";
}

// Option A with its four positions typed, then confirmed.
void confirm_regions(QWidget* w, const char* forward_to, const char* reverse_from) {
    child<QAbstractButton>(w, "option_a")->click();
    for (const auto& [name, value] : {std::pair{"forward_from", "1"},
                                      {"forward_to", forward_to},
                                      {"reverse_from", reverse_from},
                                      {"reverse_to", "600"}}) {
        QTest::keyClicks(child<QLineEdit>(w, name), QString::fromLatin1(value));
    }
    child<QAbstractButton>(w, "BitBtn1")->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: take_screenshots DIRECTORY\n";
        return 2;
    }
    const fs::path dir = argv[1];
    fs::create_directories(dir);
    testing::ScriptedDialogs dialogs;
    ui::DesktopWidgets widgets(dialogs, dir / "results", true);
    QWidget* main = &widgets.main_window();
    save(main, dir);
    for (TDesignVariant variant : kAllVariants) {
        for (const bool option_a : {true, false}) {
            child<QAbstractButton>(main, is_selective(variant) ? "variant_0" : "variant_1")
                ->click();
            child<QAbstractButton>(main, is_plant(variant) ? "plant_button" : "mammal_button")
                ->click();
            QWidget* w = &widgets.design_window(variant);
            child<QPlainTextEdit>(w, "input_box")->setPlainText(ui::to_qt(testing::sequence_600()));
            if (option_a) {
                confirm_regions(w, "200", "350");
                w->resize(kMaximizedOnLaptop);
                save(w, dir, "_confirmed");
                child<QAbstractButton>(w, "BitBtn7")->click();
            } else {
                child<QAbstractButton>(w, "RadioButton2")->click();
                w->resize(kMaximizedOnLaptop);
                save(w, dir, "_option_b_chosen");
                child<QAbstractButton>(w, "Button5")->click();
            }
            w->resize(kMaximizedOnLaptop);
            save(w, dir, option_a ? "_option_a" : "_option_b");
            // The same run's amplicon map in the output area.
            child<QAbstractButton>(w, "show_map_button")->click();
            save(w, dir, option_a ? "_option_a_map" : "_option_b_map");
            child<QAbstractButton>(w, "close_map_button")->click();
            // What each rule removed, where a region or a window found no pair.
            auto* why = child<QAbstractButton>(w, "why_no_pair_button");
            if (why->isVisible()) {
                why->click();
                save(w, dir, option_a ? "_option_a_why_no_pair" : "_option_b_why_no_pair");
                child<QAbstractButton>(w, "close_explanation_button")->click();
            }
            // Each run from a fresh window; "Close" alone keeps some of option A's buttons.
            child<QAbstractButton>(w, "clear_sequence_button")->click();
            child<QAbstractButton>(w, "close_button")->click();
        }
    }

    // Methylation-specific pairs in a mammal window, option A.
    {
        child<QAbstractButton>(main, "variant_0")->click();
        child<QAbstractButton>(main, "mammal_button")->click();
        QWidget* w = &widgets.design_window(TDesignVariant::MammalSelective);
        child<QPlainTextEdit>(w, "input_box")->setPlainText(ui::to_qt(testing::sequence_600()));
        child<QAbstractButton>(w, "methylation_specific")->click();
        confirm_regions(w, "300", "100");
        child<QAbstractButton>(w, "BitBtn7")->click();
        w->resize(kMaximizedOnLaptop);
        save(w, dir, "_msp");
        child<QAbstractButton>(w, "show_map_button")->click();
        save(w, dir, "_msp_map");
        child<QAbstractButton>(w, "close_map_button")->click();
        child<QAbstractButton>(w, "clear_sequence_button")->click();
        child<QAbstractButton>(w, "close_button")->click();
    }

    // The conditions dialog of Wetmur-Sninsky, and the progress window as a run shows it.
    child<QAbstractButton>(main, "variant_0")->click();
    child<QAbstractButton>(main, "plant_button")->click();
    QWidget* w = &widgets.design_window(TDesignVariant::PlantSelective);
    child<QPlainTextEdit>(w, "input_box")->setPlainText(ui::to_qt(testing::sequence_600()));
    child<QAbstractButton>(w, "temperature_0")->click();
    child<QAbstractButton>(w, "RadioButton2")->click();
    save(&widgets.conditions_dialog(TDesignVariant::PlantSelective), dir);
    widgets.desktop().progress.tick();
    widgets.refresh();
    save(&widgets.progress_window(), dir);

    // The windows that show more after their first use, as they open: the same layout.
    Desktop& d = widgets.desktop();
    for (Tool tool : {Tool::EndStability, Tool::Hairpins, Tool::DotPlot}) {
        d.tool(tool).visible = true;
        widgets.refresh();
        for (QWidget* window : widgets.windows()) {
            if (window->objectName() == QLatin1String(d.tool(tool).object_name))
                save(window, dir, "_on_opening");
        }
    }

    // The tool windows after one action each.
    d.end_stability.primer = "AAAAAACCCCCC";
    d.end_stability.count();
    d.hairpins.input = "ACGAATTAATTCGGA";
    d.hairpins.Button1Click();
    d.dot_plot.first = "ACGTTGCAGGCT";
    d.dot_plot.second = "AGCCTGCAACGT";
    d.dot_plot.show_complementarity();
    d.complementarity.first = "ACGTTGCA";
    d.complementarity.second = "TGCAACGT";
    d.complementarity.find_complementarity();
    d.reverse_complement.input = "acg 12\r\nttA";
    d.reverse_complement.reverse_complement();
    d.wetmur_sninsky.input = "GATTTGGTTAGTATTGAGGTTGAAT";
    d.wetmur_sninsky.salt_item = 0;
    d.wetmur_sninsky.primer_item = 0;
    d.wetmur_sninsky.count();
    d.base_count.input = "CCGGAT\r\n";
    d.base_count.count();
    d.nearest_neighbor.first = "ATTAGTTTYGTTTAAGGTTYGA";
    d.nearest_neighbor.second = "TCGAACCTTAAACGAAACTAAT";
    d.nearest_neighbor.count();
    for (std::size_t t = 0; t < kToolCount; ++t)
        d.tool(static_cast<Tool>(t)).visible = true;
    widgets.refresh();
    for (QWidget* window : widgets.windows()) {
        if (window->objectName().startsWith('T') && window->isVisible() &&
            window != &widgets.progress_window() && window != main) {
            save(window, dir);
        }
    }
    return 0;
}

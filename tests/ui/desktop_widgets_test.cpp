// The desktop program's windows, driven as a person drives them: clicks on their widgets,
// text typed into their boxes, answers from scripted dialogs.
#include <unistd.h>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "engine/text/text_file.h"
#include "session/session_fixtures.h"
#include "ui/box_text.h"
#include "ui/conditions_dialog_widget.h"
#include "ui/design_window_widget.h"
#include "ui/desktop_widgets.h"
#include "ui/main_window_widget.h"
#include "ui/progress_window_widget.h"
#include "widget_driver.h"

namespace cytomarin::ui {
namespace {

namespace fs = std::filesystem;
using V = TDesignVariant;
using namespace testing;

// Members are built in declaration order, so `dialogs` and `dir` exist before `widgets` takes
// them: the initializer of `widgets` reads `dir`, and moving `widgets` above them would hand it an
// empty path. They are destroyed in reverse, so the widgets go before the dialogs they were given.
struct Program {
    cytomarin::testing::ScriptedDialogs dialogs;
    fs::path dir;
    DesktopWidgets widgets;
    // Each test names its own directory, prefixed "ui_", so files written by one run never meet
    // another's. `synchronous` stays true except in the worker-thread test.
    explicit Program(const std::string& name, bool synchronous = true)
        : dir(cytomarin::testing::fresh_directory("ui_" + name)),
          widgets(dialogs, dir / "results", synchronous) {}

    QWidget* main() { return &widgets.main_window(); }
    QWidget* design(V variant) { return &widgets.design_window(variant); }

    // The selectivity radio is clicked before the model button because a model button clicked with
    // no variant chosen opens nothing and shows a message (the "no variant" row of variantChoice).
    QWidget* open(V variant) {
        click(main(), is_selective(variant) ? "variant_0" : "variant_1");
        click(main(), is_plant(variant) ? "plant_button" : "mammal_button");
        return design(variant);
    }

    // An option-A run on the pasted test sequence, with no formula chosen.
    QWidget* run_option_a(V variant) {
        // No temperature radio is clicked, so confirming with BitBtn1 opens no conditions dialog
        // (compare conditionsDialogOffersTheFormulasSalt) and BitBtn7 can start the run straight
        // away.
        QWidget* w = open(variant);
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "option_a");
        // The four positions are 1, 200, 350 and 600 on the 600-base test sequence, the same
        // numbers the other option-A tests type.
        type_regions(w, "1", "200", "350", "600");
        click(w, "BitBtn1");
        click(w, "BitBtn7");
        return w;
    }
};

}  // namespace

class DesktopWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quiet_platform_notes(); }

    // The objectNames of `windows()` must match `window_order()` one for one, in the same order,
    // and at start-up only the main window may be visible.
    void windowsMadeInOrderOnlyTheMainShown() {
        Program p("start");
        QStringList names;
        for (QWidget* w : p.widgets.windows())
            names << w->objectName();
        QStringList expected;
        for (std::string_view name : p.widgets.desktop().window_order())
            expected << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        QCOMPARE(names, expected);
        for (QWidget* w : p.widgets.windows())
            QCOMPARE(w->isVisible(), w == p.main());
        QCOMPARE(p.main()->windowTitle(), QStringLiteral("interface"));
    }

    // `clicks` are applied in order to the main window. `shown_window` is the objectName of the
    // one design window expected visible, with "" for none, and `messages` counts scripted
    // dialogs. For example, in "selectivity switched", the mammal window opened after variant_1 is
    // hidden again by clicking variant_0, while the plant button stays hidden.
    void variantChoice_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown_window");
        QTest::addColumn<bool>("plant_button");
        QTest::addColumn<bool>("mammal_button");
        QTest::addColumn<int>("messages");
        QTest::newRow("no variant") << QStringList{"plant_button"} << "" << true << true << 1;
        QTest::newRow("selective plants")
            << QStringList{"variant_0", "plant_button"} << "TForm1" << true << false << 0;
        QTest::newRow("non-selective mammals")
            << QStringList{"variant_1", "mammal_button"} << "TForm1Ban" << false << true << 0;
        QTest::newRow("selectivity switched hides the window")
            << QStringList{"variant_1", "mammal_button", "variant_0"} << "" << false << true << 0;
        QTest::newRow("same model again")
            << QStringList{"variant_1", "mammal_button", "variant_0", "mammal_button"}
            << "TForm1_sel_an" << false << true << 0;
    }

    void variantChoice() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown_window);
        QFETCH(bool, plant_button);
        QFETCH(bool, mammal_button);
        QFETCH(int, messages);
        Program p("variants");
        for (const QString& name : clicks)
            click(p.main(), name.toLatin1().constData());
        // Every variant is checked, so a second window left open by mistake fails just as a
        // missing one does.
        for (V variant : kAllVariants) {
            QWidget* w = p.design(variant);
            QCOMPARE(w->isVisible(), w->objectName() == shown_window);
        }
        QCOMPARE(shown(p.main(), "plant_button"), plant_button);
        QCOMPARE(shown(p.main(), "mammal_button"), mammal_button);
        QCOMPARE(static_cast<int>(p.dialogs.shown.size()), messages);
    }

    // Input is spread over two windows, and the batch box of the mammal window is filled from the
    // example, so the check can tell that clear_input empties every input box. It also shows that
    // the clear leaves the open window, its batch box in front and the batch text in place, while
    // both model buttons return and both radios are unchecked.
    void clearInput() {
        Program p("clear_input");
        QWidget* w = p.open(V::MammalNonSelective);
        paste(w, "input_box", "ACGT");
        click(w, "example_button");
        click(w, "load_example_button");
        paste(p.design(V::PlantSelective), "input_box", "TTTT");
        trigger(p.main(), "clear_input");
        for (V variant : kAllVariants)
            QCOMPARE(text_of(p.design(variant), "input_box"), QString());
        QVERIFY(w->isVisible());
        QCOMPARE(front(w, "input_area"), QStringLiteral("batch_box"));
        QVERIFY(!text_of(w, "batch_box").isEmpty());
        QVERIFY(shown(p.main(), "plant_button"));
        QVERIFY(shown(p.main(), "mammal_button"));
        QVERIFY(!child<QRadioButton>(p.main(), "variant_0")->isChecked());
        QVERIFY(!child<QRadioButton>(p.main(), "variant_1")->isChecked());
    }

    // `item` is the objectName of a main-menu action. An empty `box_starts` means the help box
    // must not come to the front and `messages` counts dialogs instead: "Input" shows two, while
    // "Output" and "ACGT filter" show one each.
    void helpItems_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box_starts");
        QTest::addColumn<int>("messages");
        QTest::newRow("Input") << "help_input"
                               << "" << 2;
        QTest::newRow("Output") << "help_output"
                                << "" << 1;
        QTest::newRow("ACGT filter") << "help_acgt_filter"
                                     << "" << 1;
        QTest::newRow("Melting temperatures") << "help_melting_temperatures_counting"
                                              << "MELTING TEMPERATURE (Tm)\nWallace" << 0;
        QTest::newRow("Literature") << "help_literature"
                                    << "References:\n1.) " << 0;
        QTest::newRow("Default setting") << "help_default_setting"
                                         << "For melting temperature counting" << 0;
        QTest::newRow("Conditions") << "help_conditions"
                                    << "The selective variant serves" << 0;
    }

    void helpItems() {
        QFETCH(QString, item);
        QFETCH(QString, box_starts);
        QFETCH(int, messages);
        Program p("help");
        // The help box is first opened and closed, so the rows that expect no box prove the item
        // under test does not bring back a box that was already shut.
        trigger(p.main(), "help_conditions");
        click(p.main(), "close_button");
        QVERIFY(!shown(p.main(), "close_button"));
        trigger(p.main(), item.toLatin1().constData());
        QCOMPARE(static_cast<int>(p.dialogs.shown.size()), messages);
        if (box_starts.isEmpty()) {
            // front() is expected to give an empty QString when nothing of "boxes" is in front.
            QCOMPARE(front(p.main(), "boxes"), QString());
            return;
        }
        QCOMPARE(front(p.main(), "boxes"), QStringLiteral("help_box"));
        QVERIFY(text_of(p.main(), "help_box").startsWith(box_starts));
        QVERIFY(shown(p.main(), "close_button"));
    }

    // The window manager's close is the window's own "Close".
    void closingADesignWindowOffersBothModelsAgain() {
        // While the plant window is open the mammal button is hidden. Closing the window through
        // close() must bring both buttons back and empty the input box, just as the window's own
        // "Close" does.
        Program p("title_bar_close");
        QWidget* w = p.open(V::PlantSelective);
        QVERIFY(!shown(p.main(), "mammal_button"));
        paste(w, "input_box", "ACGT");
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(shown(p.main(), "plant_button"));
        QVERIFY(shown(p.main(), "mammal_button"));
        QCOMPARE(text_of(w, "input_box"), QString());
    }

    // The action and the window it opens share the objectName "TRC_Form", while the title differs
    // ("RC_Form").
    void toolWindowsFromTheMenu() {
        Program p("tools");
        trigger(p.main(), "TRC_Form");
        QWidget* tool = nullptr;
        // The loop keeps the last window with that name.
        for (QWidget* w : p.widgets.windows()) {
            if (w->objectName() == "TRC_Form") tool = w;
        }
        QVERIFY(tool && tool->isVisible());
        QCOMPARE(tool->windowTitle(), QStringLiteral("RC_Form"));
        tool->close();
        QVERIFY(!tool->isVisible());
    }

    // After a run on the input box the map shows in the output area, fits it, and saves
    // as SVG and as PNG.
    void theMapOfARunShowsAndSaves() {
        // The cast assumes design_window returns a DesignWindowWidget, which save_map needs.
        Program p("map");
        QWidget* w = p.run_option_a(V::PlantSelective);
        auto* window = static_cast<DesignWindowWidget*>(w);
        // The save button appears only once the map is shown.
        QVERIFY(!shown(w, "save_map_button"));
        click(w, "show_map_button");
        QCOMPARE(front(w, "output_area"), QStringLiteral("map_view"));
        QVERIFY(shown(w, "save_map_button"));
        const std::string svg = p.widgets.desktop().design(V::PlantSelective).map_svg();
        QVERIFY(svg.find("primer primer-forward") != std::string::npos);

        const QString svg_path = QString::fromStdString((p.dir / "map.svg").string());
        const QString png_path = QString::fromStdString((p.dir / "map.png").string());
        // The two calls differ only in the file suffix, yet one writes the SVG text and the other
        // a PNG image, so the suffix picks the format.
        QVERIFY(window->save_map(svg_path));
        QVERIFY(window->save_map(png_path));
        QFile saved(svg_path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The SVG file must hold exactly the model's map_svg string, byte for byte.
        QCOMPARE(saved.readAll().toStdString(), svg);
        const QImage picture(png_path);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 1000);
        // A path inside a folder that does not exist must make save_map return false, not create
        // the folder.
        QVERIFY(
            !window->save_map(QString::fromStdString((p.dir / "no_folder" / "m.svg").string())));

        click(w, "show_details_button");
        QCOMPARE(front(w, "output_area"), QStringLiteral("details_box"));
        // Closing the map goes back to what was in front before it.
        click(w, "show_map_button");
        click(w, "close_map_button");
        QCOMPARE(front(w, "output_area"), QStringLiteral("details_box"));
    }

    void optionARunShowsTheReport_data() { variant_rows(); }
    // run_option_a with no formula. The report box must show the model's short_report once
    // converted back to box text, and it must hold either a designed pair or the no-pair message.
    // The input area ends on the modified box, with the original box hidden.
    void optionARunShowsTheReport() {
        QFETCH(V, variant);
        Program p("option_a");
        QWidget* w = p.run_option_a(variant);
        DesignWindow& model = p.widgets.desktop().design(variant);
        QVERIFY(w->isVisible());
        QVERIFY(p.main()->isVisible());
        QCOMPARE(front(w, "output_area"), QStringLiteral("report_box"));
        QCOMPARE(to_box_text(text_of(w, "report_box")), model.reports().short_report);
        QVERIFY(text_of(w, "report_box").contains("CYTOMARIN - Primer Design1") ||
                text_of(w, "report_box").contains("There is no primer pair"));
        QVERIFY(shown(w, "tested_pairs"));
        // The tested-pairs field shows the model's view string unchanged.
        QCOMPARE(child<QLineEdit>(w, "tested_pairs")->text().toStdString(),
                 model.view.tested_pairs);
        QVERIFY(!shown(w, "original_box"));
        QCOMPARE(front(w, "input_area"), QStringLiteral("modified_box"));

        click(w, "show_details_button");
        QCOMPARE(front(w, "output_area"), QStringLiteral("details_box"));
        QCOMPARE(to_box_text(text_of(w, "details_box")), model.reports().long_report);
        // Closing details returns the output area to the report.
        click(w, "close_details_button");
        QCOMPARE(front(w, "output_area"), QStringLiteral("report_box"));
        // Only the plant-selective window writes the caption with a capital S.
        const QString caption = variant == V::PlantSelective ? "Show details" : "show details";
        QCOMPARE(child<QPushButton>(w, "show_details_button")->text(), caption);
    }

    // Closing the main window ends the program with a design window and a tool window
    // open, which would each rather hide than close. The loop is ended here too if it is
    // still turning after the close.
    void closingTheMainWindowEndsTheProgram_data() {
        // Each row closes the main window a different way, and both ways must end the event loop
        // with the same outcome.
        QTest::addColumn<bool>("by_menu");
        QTest::newRow("Close File") << true;
        QTest::newRow("the window's close control") << false;
    }

    // The close happens inside QApplication::exec, from a zero-delay timer that fires once the
    // loop turns, so it is the real loop that must end. After the close, a queued exit(1) is
    // posted. If the close already ended the loop with 0, exec returns 0. If it did not, the
    // queued exit ends the loop with 1 and the comparison fails instead of hanging. `still_here`
    // lives on the stack across exec, so both lambdas have a live context object.
    void closingTheMainWindowEndsTheProgram() {
        QFETCH(bool, by_menu);
        Program p("quit");
        QWidget* design = p.open(V::PlantSelective);
        trigger(p.main(), "TTD_form");
        QObject still_here;
        QTimer::singleShot(0, &still_here, [&] {
            if (by_menu) {
                trigger(p.main(), "close_file");
            } else {
                p.main()->close();
            }
            QMetaObject::invokeMethod(
                &still_here, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!p.main()->isVisible());
        QVERIFY(p.dialogs.shown.empty());  // no farewell of the design window
        // The design window is still marked visible: ending the program does not go through its
        // hide.
        QVERIFY(design->isVisible());
    }

    // Each item of a design window's menus has a key of its own, which the menu shows.
    void menuItemsHaveKeys_data() { variant_rows(); }
    // The menu bar is looked up with an empty name, and each of its actions is taken to carry a
    // submenu. A shortcut is appended even when it is empty, so two items both without a key also
    // fail the duplicate check, named by the second item's objectName.
    void menuItemsHaveKeys() {
        QFETCH(V, variant);
        Program p("menu_keys");
        QWidget* w = p.design(variant);
        QStringList missing;
        QList<QKeySequence> keys;
        for (QAction* menu : child<QMenuBar>(w, "")->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->shortcut().isEmpty()) missing << item->objectName();
                QVERIFY2(!keys.contains(item->shortcut()), qPrintable(item->objectName()));
                keys << item->shortcut();
            }
        }
        QCOMPARE(missing, QStringList());
        QVERIFY(!keys.isEmpty());
    }

    // The run on a worker thread, as the program makes it: the same report.
    void optionAOnTheWorkerThread() {
        // With `synchronous` false the run goes to the worker. The checks expect the run to be
        // finished, and the progress window hidden, by the time run_option_a returns.
        Program p("worker", false);
        QWidget* w = p.run_option_a(V::PlantSelective);
        QVERIFY(w->isVisible());
        QVERIFY(!p.widgets.desktop().running());
        QVERIFY(!p.widgets.progress_window().isVisible());
        QCOMPARE(front(w, "output_area"), QStringLiteral("report_box"));
        QVERIFY(text_of(w, "report_box").contains("CYTOMARIN - Primer Design1"));
    }

    void optionB_data() { variant_rows(); }
    // RadioButton2 chooses option B. The region frame gives way to a picture, and the original box
    // shows the cleaned sequence. Button5 replaces BitBtn7 as the run button, and the report
    // starts with the variant's own heading, with neither the explanation nor tested pairs shown.
    void optionB() {
        QFETCH(V, variant);
        Program p("option_b");
        QWidget* w = p.open(variant);
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "RadioButton2");
        QVERIFY(!shown(w, "region_frame"));
        QVERIFY(shown(w, "option_b_picture"));
        // The original sequence shows under its caption, beside the modified one.
        QVERIFY(shown(w, "original_caption"));
        QVERIFY(shown(w, "original_box"));
        QCOMPARE(to_box_text(text_of(w, "original_box")),
                 p.widgets.desktop().design(variant).sequences().cleaned_sequence);
        QVERIFY(shown(w, "Button5"));
        QVERIFY(!shown(w, "BitBtn7"));
        click(w, "Button5");
        QCOMPARE(front(w, "output_area"), QStringLiteral("report_box"));
        QVERIFY(!shown(w, "option_b_explanation"));
        QVERIFY(!shown(w, "tested_pairs"));
        QVERIFY(
            text_of(w, "report_box").startsWith(to_qt(variant_constants(variant).report_heading)));
    }

    // The box ticked after the sequence was converted: the run designs the strand it
    // shows, and the report and the map say so.
    void theStrandTickedLastIsDesigned() {
        // bottom_strand is clicked after option B has converted the sequence. Both the report's
        // first words and the map's SVG text must name the bottom strand.
        Program p("strand");
        QWidget* w = p.open(V::PlantSelective);
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "RadioButton2");
        click(w, "bottom_strand");
        click(w, "Button5");
        QVERIFY(text_of(w, "report_box").startsWith("BOTTOM STRAND"));
        QVERIFY(p.widgets.desktop()
                    .design(V::PlantSelective)
                    .map_svg()
                    .find("Bottom strand (reverse complement)") != std::string::npos);
    }

    // A caption stands right over the box it names, whichever box is in front: the input
    // area's caption is that of its front box, the original sequence's sits on its box.
    void captionsStayWithTheirBoxes_data() { variant_rows(); }
    void captionsStayWithTheirBoxes() {
        QFETCH(V, variant);
        // The resize to 1366 x 690, followed by processEvents, lets the layout settle before any
        // position is read. mapTo gives each child's top-left corner in window coordinates, so
        // equal x means aligned left edges and a smaller y means the caption sits above its box. A
        // failed QVERIFY2 returns from the lambda only, and `state` names the step that failed.
        const auto check = [](QWidget* w, const char* state) {
            w->resize(1366, 690);
            QApplication::processEvents();
            const bool modified = front(w, "input_area") == QStringLiteral("modified_box");
            const char* caption = modified ? "modified_caption" : "input_caption";
            QVERIFY2(shown(w, caption), state);
            QVERIFY2(!shown(w, modified ? "input_caption" : "modified_caption"), state);
            const auto place = [&](const char* name) { return child(w, name)->mapTo(w, QPoint()); };
            QVERIFY2(place(caption).x() == place("input_area").x(), state);
            QVERIFY2(place(caption).y() < place("input_area").y(), state);
            if (shown(w, "original_box")) {
                QVERIFY2(shown(w, "original_caption"), state);
                QVERIFY2(place("original_caption").x() == place("original_box").x(), state);
            }
        };
        // Option A runs in one Program and option B in another, so option B starts in a window
        // that has never run.
        Program a("captions_a");
        QWidget* w = a.open(variant);
        check(w, "pasted");
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "option_a");
        type_regions(w, "1", "200", "350", "600");
        click(w, "BitBtn1");
        check(w, "confirmed");
        click(w, "BitBtn7");
        check(w, "after option A");
        Program b("captions_b");
        w = b.open(variant);
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "RadioButton2");
        check(w, "option B chosen");
        click(w, "Button5");
        check(w, "after option B");
    }

    // A window keeps the size the person left it at when it comes back after a run.
    void aRunLeavesTheWindowsSizeAlone() {
        // A size other than the 1366 x 690 the layout tests use, and the window state, must both
        // survive an option-B run unchanged.
        Program p("window_size");
        QWidget* w = p.open(V::PlantSelective);
        w->resize(1000, 640);
        const QSize before = w->size();
        const auto state = w->windowState();
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "RadioButton2");
        click(w, "Button5");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowState(), state);
        QCOMPARE(w->size(), before);
    }

    void batchRunFromTheExample_data() { variant_rows(); }
    // The example box comes to the front with its close button. Loading the example moves to the
    // batch box, ticks quiet_start and hides both the length and load buttons. A batch run then
    // leaves nothing in front of the output area, and every result file must be non-empty.
    void batchRunFromTheExample() {
        QFETCH(V, variant);
        Program p("batch");
        QWidget* w = p.open(variant);
        click(w, "example_button");
        QCOMPARE(front(w, "input_area"), QStringLiteral("example_box"));
        QVERIFY(shown(w, "close_example_button"));
        click(w, "load_example_button");
        QCOMPARE(front(w, "input_area"), QStringLiteral("batch_box"));
        QVERIFY(child<QAbstractButton>(w, "quiet_start")->isChecked());
        QVERIFY(!shown(w, "length_button"));
        QVERIFY(!shown(w, "load_example_button"));
        click(w, "option_a");
        type_regions(w, "1", "200", "350", "600");
        click(w, "BitBtn1");
        click(w, "BitBtn7");
        QVERIFY(shown(w, "results_button"));
        // The path in the button text is the `dir / "results"` passed to DesktopWidgets by
        // Program, followed by a newline.
        QVERIFY(child<QPushButton>(w, "results_button")
                    ->text()
                    .startsWith("Results are saved in location: " +
                                QString::fromStdString((p.dir / "results").string()) + "\n"));
        QCOMPARE(front(w, "output_area"), QString());
        for (const auto& file : p.widgets.desktop().design(variant).result_files())
            QVERIFY(fs::file_size(file) > 0);
        // Earlier messages are cleared so that only those from the results button are counted:
        // none for plant-selective, one otherwise.
        p.dialogs.shown.clear();
        click(w, "results_button");
        QCOMPARE(p.dialogs.file_requests.back().directory, p.dir / "results");
        QCOMPARE(p.dialogs.shown.size(), variant == V::PlantSelective ? 0u : 1u);
    }

    // What "Clear_sequence", "Close" and the menu item "close" leave of a window that has
    // run, element by element.
    void resets_data() {
        // Each element gets three rows, one per reset action, and visible means the element is
        // shown after that action. Row names take the window name so that a failure names its
        // variant.
        QTest::addColumn<V>("variant");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("visible");
        struct Row {
            const char* element;
            bool clear;
            bool close;
            bool menu_close;  // after a run, where the menu item leaves it unchanged
        };
        // Window of the run: option A, report shown, tested pairs shown.
        const Row kRows[] = {
            {"input_box", true, true, false},  // "close" empties it, the modified box went
            {"modified_box", false, false, false},     {"modified_caption", false, false, false},
            {"original_box", false, false, false},     {"original_caption", false, false, false},
            {"report_box", false, false, false},       {"tested_pairs", false, false, true},
            {"length_button", true, true, true},       {"region_frame", true, true, false},
            {"option_a_controls", false, false, true}, {"clear_forward_button", false, true, true},
            {"BitBtn1", false, false, true},           {"BitBtn7", false, false, false},
            {"Button5", false, false, false},          {"still_computing", false, false, false},
            {"results_button", false, false, false},
        };
        // Only the two selective variants are listed, one plant and one mammal.
        for (V variant : {V::PlantSelective, V::MammalSelective}) {
            for (const Row& row : kRows) {
                const std::string name(variant_captions(variant).window_name);
                QTest::addRow("%s Clear_sequence %s", name.c_str(), row.element)
                    << variant << "clear_sequence_button" << row.element << row.clear;
                QTest::addRow("%s Close %s", name.c_str(), row.element)
                    << variant << "close_button" << row.element << row.close;
                QTest::addRow("%s close %s", name.c_str(), row.element)
                    << variant << "menu_close" << row.element << row.menu_close;
            }
            const std::string name(variant_captions(variant).window_name);
            // The detail buttons stay after "Close" in the mammal windows only.
            QTest::addRow("%s Close details", name.c_str())
                << variant << "close_button"
                << "show_details_button" << (variant == V::MammalSelective);
            QTest::addRow("%s Clear_sequence details", name.c_str())
                << variant << "clear_sequence_button"
                << "show_details_button" << false;
            QTest::addRow("%s close details", name.c_str()) << variant << "menu_close"
                                                            << "show_details_button" << true;
        }
    }

    // filters_off is ticked after the run, so the last checks can show that only the menu "close"
    // keeps it. Option A's controls are judged by forward_from. For the input and modified boxes,
    // visible means being in front of input_area, and for the report, in front of output_area.
    void resets() {
        QFETCH(V, variant);
        QFETCH(QString, action);
        QFETCH(QString, element);
        QFETCH(bool, visible);
        Program p("resets");
        QWidget* w = p.run_option_a(variant);
        click(w, "filters_off");
        if (action == "menu_close") {
            trigger(w, "menu_close");
        } else {
            click(w, action.toLatin1().constData());
        }
        if (element == "option_a_controls") {
            // Not named: the fields stand for it.
            QCOMPARE(shown(w, "forward_from"), visible);
        } else if (element == "input_box" || element == "modified_box") {
            QCOMPARE(front(w, "input_area") == element, visible);
        } else if (element == "report_box") {
            QCOMPARE(front(w, "output_area") == element, visible);
        } else {
            QCOMPARE(shown(w, element.toLatin1().constData()), visible);
        }
        // Every reset leaves the limit "45" and no formula; the window stays only after
        // "Clear_sequence"; "close" keeps "filters off".
        QCOMPARE(child<QLineEdit>(w, "pairing_limit")->text(), QStringLiteral("45"));
        QVERIFY(!child<QRadioButton>(w, "temperature_0")->isChecked());
        QCOMPARE(w->isVisible(), action == "clear_sequence_button");
        QCOMPARE(child<QAbstractButton>(w, "filters_off")->isChecked(), action == "menu_close");
        // For example, mammal-selective with "Clear_sequence" expects false: the window stays open
        // and the plant button stays hidden.
        QCOMPARE(p.widgets.desktop().main.view.plant_button_visible,
                 action == "close_button" || is_plant(variant));
    }

    void saveOutput_data() { variant_rows(); }
    // save_output is triggered before any run, and no file may be requested. After the run, one
    // scripted path answers the file request. The plant non-selective window writes the short
    // report as plain text, while the others write RTF that contains the report's first line
    // followed by "\par\r\n".
    void saveOutput() {
        QFETCH(V, variant);
        Program p("save");
        trigger(p.open(variant), "save_output");
        QVERIFY(p.dialogs.file_requests.empty());  // nothing shown, nothing asked
        QWidget* w = p.run_option_a(variant);
        const fs::path file = p.dir / "saved.txt";
        p.dialogs.files = {file};
        trigger(w, "save_output");
        const std::string saved = read_text_file(file);
        const std::string& report = p.widgets.desktop().design(variant).reports().short_report;
        if (variant == V::PlantNonSelective) {
            QCOMPARE(saved, report);
        } else {
            QVERIFY(saved.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
            // If the report had no CR LF, find gives npos and substr takes the whole report.
            QVERIFY(saved.find(report.substr(0, report.find("\r\n")) + "\\par\r\n") !=
                    std::string::npos);
        }
    }

    // Only the salt group of the chosen formula is offered.
    void conditionsDialogOffersTheFormulasSalt() {
        // The mammal-selective window has no temperature_3 radio. Choosing temperature_1, then
        // confirming the regions, opens the conditions dialog, in which only the salt group of
        // that formula is visible.
        Program p("conditions");
        QWidget* w = p.open(V::MammalSelective);
        QVERIFY(!w->findChild<QRadioButton*>(QStringLiteral("temperature_3")));
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "temperature_1");
        click(w, "option_a");
        type_regions(w, "1", "200", "350", "600");
        click(w, "BitBtn1");
        QWidget* dialog = &p.widgets.conditions_dialog(V::MammalSelective);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tm_data_An_sel"));
        QVERIFY(shown(dialog, "bmr_salt_group"));
        QVERIFY(!shown(dialog, "wetmur_salt_group"));
        QVERIFY(!shown(dialog, "primer_group"));
        click(dialog, "bmr_salt_group_1");
        type(dialog, "bmr_salt_group_text", "50");
        click(dialog, "Button1");
        QVERIFY(!dialog->isVisible());
        const auto& conditions = p.widgets.desktop().design(V::MammalSelective).conditions();
        QVERIFY(conditions.confirmed);
        // The typed 50 is stored as 0.05, one thousandth of the typed value.
        QCOMPARE(*conditions.salt_molar, 0.05);
    }
};

}  // namespace cytomarin::ui

// QTEST_MAIN builds a QApplication, which the widgets and QApplication::exec need. The class is
// declared in this .cpp, so its moc output is included below.
QTEST_MAIN(cytomarin::ui::DesktopWidgetsTest)
#include "desktop_widgets_test.moc"

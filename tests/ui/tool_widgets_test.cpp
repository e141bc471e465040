// The tool windows driven through their widgets: each main action, "Clear", "Close" and
// the messages, with answers from scripted dialogs.
#include <unistd.h>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>
#include <filesystem>

#include "session/session_fixtures.h"
#include "ui/desktop_widgets.h"
#include "ui/main_window_widget.h"
#include "widget_driver.h"

namespace cytomarin::ui {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Bundles the scripted dialogs, a results folder under the system temp folder and the desktop
// widgets. Members are built in declaration order, so `dialogs` and `dir` already exist when
// `widgets` receives them.
struct Program {
    cytomarin::testing::ScriptedDialogs dialogs;
    // The process id in the folder name keeps two test programs running at once from sharing a
    // folder. The folder is not created here; only the dot-plot test creates it and removes it.
    fs::path dir = fs::temp_directory_path() / ("cytomarin_tools_" + std::to_string(::getpid()));
    DesktopWidgets widgets{dialogs, dir / "results", true};

    // Shows a tool window from the main window's menu.
    QWidget* open(const char* object_name) {
        // `findChild` searches the whole tree of the main window. If no menu action has that name,
        // nothing is triggered and the window is still looked up.
        auto* action = widgets.main_window().findChild<QAction*>(QString::fromLatin1(object_name));
        if (action) action->trigger();
        for (QWidget* w : widgets.windows()) {
            if (w->objectName() == QLatin1String(object_name)) return w;
        }
        // `qFatal` ends the whole test program, so no return is needed after the loop.
        qFatal("no window %s", object_name);
    }
    // Answers an empty string while no dialog has been shown yet, otherwise the text of the most
    // recent one.
    QString last_message() const {
        return dialogs.shown.empty() ? QString()
                                     : QString::fromStdString(dialogs.shown.back().text);
    }
    // Every dialog text so far, oldest first. Tests compare the whole list to prove that no other
    // message appeared.
    QStringList messages() const {
        QStringList texts;
        for (const auto& text : dialogs.texts())
            texts << QString::fromStdString(text);
        return texts;
    }
};

}  // namespace

// Each slot builds its own `Program`, so no window, dialog answer or message carries over from one
// test to the next.
class ToolWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quiet_platform_notes(); }

    void endStabilityCountPrintClearClose() {
        Program p;
        QWidget* w = p.open("TTD_form");
        QVERIFY(w->isVisible());
        // `isVisibleTo(w)` judges the box relative to its window, so the check holds whether or
        // not the window is on screen. The result box stays hidden until the first count.
        QVERIFY(!child(w, "result_box")->isVisibleTo(w));
        type(w, "primer", "AAAAAACCCCCC");
        click(w, "count_button");
        QVERIFY(child(w, "result_box")->isVisibleTo(w));
        // The primer has twelve letters. The 3' box takes the last six, "CCCCCC", while the
        // printed text below starts with the first six, "AAAAAA".
        QCOMPARE(child<QLineEdit>(w, "three_prime_box")->text(), QStringLiteral("CCCCCC"));
        QVERIFY(
            text_of(w, "result_box").contains(" dG = -7.24 kcal/mol. Total free energy is less"));
        click(w, "print_button");
        QWidget* main = &p.widgets.main_window();
        QVERIFY(text_of(main, "output_box")
                    .startsWith(
                        QString::fromUtf8("Total free energy of primer\u00b4s ends\nAAAAAA\n")));
        // Printing brings the output box to the front of the main window's stacked `boxes`.
        QCOMPARE(child<QStackedWidget>(main, "boxes")->currentWidget()->objectName(),
                 QStringLiteral("output_box"));
        // After printing, exactly one message has been shown. The error below is added only later.
        QCOMPARE(p.messages(), QStringList{"Output of this subprogram has been added to main "
                                           "window in main form."});
        type(w, "primer", "ACG");
        click(w, "count_button");
        // "ACG" has three letters, below the six the count needs.
        QVERIFY(p.last_message().startsWith("The primer must hold at least six letters"));
        click(w, "clear_button");
        QCOMPARE(child<QLineEdit>(w, "primer")->text(), QString());
        QCOMPARE(text_of(w, "result_box"), QString());
        click(w, "close_button");
        QVERIFY(!w->isVisible());
    }

    void tmChooserAndCalculators() {
        Program p;
        QWidget* chooser = p.open("TTm_Form");
        // Choosing the first equation shows one explanation and makes the TWS window available.
        click(chooser, "tm_equations_0");
        QWidget* ws = p.open("TWS");
        QVERIFY(ws->isVisible());
        QCOMPARE(p.messages().size(), 1);
        QVERIFY(p.messages()[0].startsWith("In this case is for counting used nearest-neighbor"));
        // Clicking the choice already checked must add no second explanation.
        click(chooser, "tm_equations_0");  // already chosen: nothing
        QCOMPARE(p.messages().size(), 1);

        type(ws, "input", "GATTTGGTTAGTATTGAGGTTGAAT");
        click(ws, "count_button");
        // A second count appends another line rather than replacing the first, hence the two
        // identical lines.
        click(ws, "count_button");
        QCOMPARE(text_of(ws, "result_box"), QString::fromUtf8("59.77 \u00b0C\n59.77 \u00b0C\n"));
        click(ws, "clear_button");
        QCOMPARE(text_of(ws, "result_box"), QString());

        click(chooser, "tm_equations_1");
        QWidget* bmr = p.open("TBMR");
        // Lowercase input is accepted.
        type(bmr, "input", "gatttggttagtattgaggttgaat");
        click(bmr, "salt_group_0");
        click(bmr, "count_button");
        QCOMPARE(text_of(bmr, "result_box"), QString::fromUtf8("46.023 \u00b0C\n"));
        click(bmr, "salt_group_1");
        // With the typed-salt option chosen, "abc" fails to parse. A message appears and the
        // earlier result line is left as it was, with nothing appended.
        type(bmr, "salt_text", "abc");
        click(bmr, "count_button");
        QCOMPARE(p.last_message(), QStringLiteral("'abc' is not a valid floating point value"));
        QCOMPARE(text_of(bmr, "result_box"), QString::fromUtf8("46.023 \u00b0C\n"));

        click(chooser, "tm_equations_2");
        QWidget* wi = p.open("TWI_Form");
        type(wi, "input", "GATTTGGTTAGTATTGAGGTTGAAT");
        click(wi, "count_button");
        QCOMPARE(text_of(wi, "result_box"), QString::fromUtf8("66 \u00b0C\n"));
        click(wi, "close_button");
        QVERIFY(!wi->isVisible());
    }

    void hairpins() {
        Program p;
        QWidget* w = p.open("THairpin_Form1");
        QVERIFY(!child(w, "grid")->isVisibleTo(w));
        child<QPlainTextEdit>(w, "input")->setPlainText("ACGAATTAATTC");
        click(w, "Button1");
        QCOMPARE(child<QLabel>(w, "count_5n")->text(), QStringLiteral("5"));
        QCOMPARE(child<QLabel>(w, "count_4n")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(w, "count_3n")->text(), QStringLiteral("2"));
        auto* grid = child<QTableWidget>(w, "grid");
        // Row 0 of the grid holds positions and row 1 holds letters: column 0 reads "1" above "A".
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("A"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));
        child<QPlainTextEdit>(w, "input")->setPlainText("ACG");
        click(w, "Button1");
        QCOMPARE(p.last_message(), QStringLiteral("The sequence must hold at least 10 letters."));
        // Clearing empties the counts and the cell texts but keeps the grid's items, so `item(1,
        // 0)` is still valid.
        click(w, "BitBtn1");
        QCOMPARE(child<QLabel>(w, "count_5n")->text(), QString());
        QCOMPARE(grid->item(1, 0)->text(), QString());
        click(w, "Button2");
        QVERIFY(!w->isVisible());
    }

    void dotPlotSavedAsBitmap() {
        Program p;
        // Saving needs an existing folder, and this is the only test that writes to one.
        fs::create_directories(p.dir);
        QWidget* w = p.open("Tdot_plot_form");
        type(w, "first", "ACGTTGCA");
        type(w, "second", "TGCAAC");
        click(w, "show_complementarity");
        QVERIFY(child(w, "matrix")->isVisibleTo(w));
        QCOMPARE(child<QLabel>(w, "result_line")->text().isEmpty(), false);
        auto* matrix = child<QTableWidget>(w, "matrix");
        QCOMPARE(matrix->item(0, 1)->text(), QStringLiteral("A"));
        // "TGCAAC" reversed is "CAACGT", so the first letter down column 0 is C. The first
        // sequence runs along row 0 from column 1.
        QCOMPARE(matrix->item(1, 0)->text(), QStringLiteral("C"));  // the second backwards

        const fs::path file = p.dir / "matrix.bmp";
        p.dialogs.files = {file};
        click(w, "save_as");
        QImage picture;
        QVERIFY(picture.load(QString::fromStdString(file.string()), "BMP"));
        const int cell = matrix->horizontalHeader()->sectionSize(0);
        // Eight letters plus the header column give 9 columns, and six letters plus the header row
        // give 7 rows. Each is multiplied by the size of its first section.
        QCOMPARE(picture.size(), QSize(cell * 9, matrix->verticalHeader()->sectionSize(0) * 7));

        // The folder "no" does not exist, so writing the bitmap fails and a message is shown.
        p.dialogs.files = {p.dir / "no" / "folder.bmp"};
        click(w, "save_as");
        QVERIFY(p.last_message().contains("could not be written"));

        // A does not pair with A, so these two primers cannot anneal.
        type(w, "first", "AAAA");
        type(w, "second", "AAAA");
        click(w, "show_complementarity");
        QCOMPARE(p.last_message(), QStringLiteral("These two primers are not annealing."));
        click(w, "clear_all");
        QCOMPARE(child<QLineEdit>(w, "first")->text(), QString());
        QCOMPARE(child<QLabel>(w, "result_line")->text(), QString());
        click(w, "close_button");
        QVERIFY(!w->isVisible());
        fs::remove_all(p.dir);
    }

    void complementarity() {
        Program p;
        QWidget* w = p.open("Tcomplementarity_form");
        type(w, "first", "acgt");
        type(w, "second", "tgca");
        click(w, "find_complementarity");
        auto* grid = child<QTableWidget>(w, "grid");
        // A "|" in row 1 marks a paired position, and row 0 shows the first sequence in uppercase.
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("|"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("A"));
        click(w, "clear_all");
        QCOMPARE(grid->item(0, 0)->text(), QString());
        click(w, "close_button");
        QVERIFY(!w->isVisible());
    }

    void sequenceUtilities() {
        Program p;
        QWidget* rc = p.open("TRC_Form");
        child<QPlainTextEdit>(rc, "input")->setPlainText("acg 12\nttA");
        click(rc, "reverse_complement");
        click(rc, "just_complement");
        // Reverse complement joins the letters of all lines, ACGTTA, and drops digits and spaces,
        // giving TAACGT. Plain complement then keeps each line, digit and space, giving "TGC 12"
        // and "AAT". Both results are appended in that order.
        QCOMPARE(text_of(rc, "output"), QStringLiteral("TAACGT\nTGC 12\nAAT\n"));
        click(rc, "clear_button");
        QCOMPARE(text_of(rc, "input") + text_of(rc, "output"), QString());

        QWidget* filter = p.open("TAGCT_form");
        child<QPlainTextEdit>(filter, "box")->setPlainText("5' acg tnn 3'");
        click(filter, "clean");
        // Only A, C, G and T survive: the primes, digits, spaces and N are all dropped.
        QCOMPARE(text_of(filter, "box"), QStringLiteral("ACGT\n"));

        QWidget* finder = p.open("TSF_Form");
        child<QTextEdit>(finder, "text")->setPlainText("ccGATcgat");
        type(finder, "query", "gat");
        click(finder, "find");
        QTextCursor cursor(child<QTextEdit>(finder, "text")->document());
        // `charFormat` reads the character before the cursor, so position 3 checks the G at index
        // 2. The lowercase query matched the uppercase "GAT".
        cursor.setPosition(3);  // inside the mark
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 255, 0));
        QCOMPARE(cursor.charFormat().fontPointSize(), 12.0);
        // Position 8 reads index 7, inside the second "gat", which stays unmarked because only the
        // first match is marked.
        cursor.setPosition(8);  // the second "gat" stays unmarked
        QVERIFY(cursor.charFormat().foreground().color() != QColor(0, 255, 0));
        // An empty query finds nothing and shows the not-found message.
        type(finder, "query", "");
        click(finder, "find");
        QCOMPARE(
            p.last_message(),
            QStringLiteral("Your text does not contain any sequence what you are looking for."));
        click(finder, "clear_all");
        QCOMPARE(child<QTextEdit>(finder, "text")->toPlainText(), QString());
    }

    void composition() {
        Program p;
        QWidget* gc = p.open("TGC_content");
        type(gc, "field", "acgtgg");
        click(gc, "count_button");
        // "acgtgg" holds four C or G letters out of six: 4 / 6 = 66.667 %.
        QCOMPARE(text_of(gc, "result_box"), QStringLiteral("66.667 %\n"));
        click(gc, "clear_button");
        QCOMPARE(text_of(gc, "result_box"), QString());

        QWidget* bases = p.open("Tbase_count_form");
        child<QPlainTextEdit>(bases, "input")->setPlainText("ccggat 1");
        // The filter drops the space and the digit and uppercases the rest.
        click(bases, "acgt_filter");
        QCOMPARE(text_of(bases, "input"), QStringLiteral("CCGGAT\n"));
        click(bases, "count_button");
        QCOMPARE(text_of(bases, "cg_box"),
                 QStringLiteral("Ration of CG in sequence is 25.00 %\napproximately 10 C in CG "
                                "context per 40 nucleotides.\n"));
        QCOMPARE(text_of(bases, "chg_box"),
                 QStringLiteral("ration of CHG in sequence is 12.50 %\n"));
        click(bases, "length_button");
        QCOMPARE(p.last_message(), QStringLiteral("Length of inserted sequence is 8 bp."));
        click(bases, "clear_button");
        // Joining the two texts proves both are empty with a single compare.
        QCOMPARE(text_of(bases, "a_box") + text_of(bases, "input"), QString());
        click(bases, "close_button");
        QVERIFY(!bases->isVisible());
    }
};

}  // namespace cytomarin::ui

// `QTEST_MAIN` creates the application and runs the private slots in declaration order. The `.moc`
// include is needed because `Q_OBJECT` is declared in this `.cpp` file.
QTEST_MAIN(cytomarin::ui::ToolWidgetsTest)
#include "tool_widgets_test.moc"

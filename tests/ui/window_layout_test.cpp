// How the windows are laid out for a person: every window fits a laptop screen with its
// boxes still readable, a tool window does not rearrange itself on its first use, and Tab
// goes in reading order and passes by the boxes that are only read.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "session/session_fixtures.h"
#include "ui/desktop_widgets.h"
#include "ui/main_window_widget.h"
#include "ui/readable_box.h"
#include "widget_driver.h"

using ToolUse = std::function<void(QWidget*)>;
Q_DECLARE_METATYPE(ToolUse)

namespace cytomarin::ui {
namespace {

namespace fs = std::filesystem;
using V = TDesignVariant;
using namespace testing;

// A 1366 x 768 laptop screen less its task bar leaves 720; a window's title bar takes 30
// more.
constexpr QSize kLaptopRoom(1366, 720 - 30);

struct Program {
    cytomarin::testing::ScriptedDialogs dialogs;
    fs::path dir = cytomarin::testing::fresh_directory("ui_layout");
    DesktopWidgets widgets{dialogs, dir / "results", true};

    QWidget* main() { return &widgets.main_window(); }

    QWidget* window(const QString& name) {
        for (QWidget* w : widgets.windows()) {
            if (w->objectName() == name) return w;
        }
        qFatal("no window %s", qPrintable(name));
    }

    // Shows a window: a design window as a person reaches it, by its variant and model;
    // a conditions dialog by its formula; any other by its model.
    QWidget* open(const QString& name) {
        Desktop& d = widgets.desktop();
        for (std::size_t t = 0; t < kToolCount; ++t) {
            ToolWindow& tool = d.tool(static_cast<Tool>(t));
            if (name == QLatin1String(tool.object_name)) tool.visible = true;
        }
        if (name == QLatin1String("TForm2")) d.progress.visible = true;
        widgets.refresh();
        for (V variant : kAllVariants) {
            const VariantCaptions& c = variant_captions(variant);
            if (name == QLatin1String(c.window_name)) {
                click(main(), is_selective(variant) ? "variant_0" : "variant_1");
                click(main(), is_plant(variant) ? "plant_button" : "mammal_button");
            } else if (name == QLatin1String(c.conditions_name)) {
                QWidget* w = open(QString::fromLatin1(c.window_name));
                paste(w, "input_box", cytomarin::testing::sequence_600());
                click(w, "temperature_0");
                click(w, "RadioButton2");
            }
        }
        QApplication::processEvents();
        return window(name);
    }

    bool design_window(const QString& name) {
        for (V variant : kAllVariants) {
            if (name == QLatin1String(variant_captions(variant).window_name)) return true;
        }
        return false;
    }
};

// The states a design window is seen in, each reached from a fresh window.
enum class DesignState { Start, OptionARun, OptionBRun, BatchRun };

void reach(QWidget* w, DesignState state) {
    switch (state) {
        case DesignState::Start:
            return;
        case DesignState::OptionARun:
        case DesignState::BatchRun:
            if (state == DesignState::BatchRun) {
                click(w, "example_button");
                click(w, "load_example_button");
            } else {
                paste(w, "input_box", cytomarin::testing::sequence_600());
            }
            click(w, "option_a");
            type_regions(w, "1", "200", "350", "600");
            click(w, "BitBtn1");
            click(w, "BitBtn7");
            return;
        case DesignState::OptionBRun:
            paste(w, "input_box", cytomarin::testing::sequence_600());
            click(w, "RadioButton2");
            click(w, "Button5");
            return;
    }
}

constexpr std::pair<DesignState, const char*> kDesignStates[] = {
    {DesignState::Start, "at start"},
    {DesignState::OptionARun, "after an option-A run"},
    {DesignState::OptionBRun, "after an option-B run"},
    {DesignState::BatchRun, "after a batch run"},
};

bool fits(QSize size, QSize room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

QString shown_size(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Boxes shown in `window` that show fewer than five whole lines.
QStringList unreadable_boxes(QWidget* window) {
    QApplication::processEvents();
    QStringList small;
    for (auto* box : window->findChildren<QPlainTextEdit*>()) {
        if (!box->isVisibleTo(window)) continue;
        const int text_height =
            box->viewport()->height() - static_cast<int>(2 * box->document()->documentMargin());
        if (text_height < kReadableLines * box->fontMetrics().lineSpacing())
            small << box->objectName() + " " + QString::number(text_height) + " px";
    }
    return small;
}

bool only_read(QWidget* w) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->isReadOnly();
    if (auto* field = qobject_cast<QLineEdit*>(w)) return field->isReadOnly();
    if (auto* grid = qobject_cast<QAbstractItemView*>(w))
        return grid->editTriggers() == QAbstractItemView::NoEditTriggers;
    return false;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quiet_platform_notes(); }

    // Every window in each state it is seen in: the size it opens at (or comes back to from
    // maximized), its preferred size and its smallest size all fit the laptop. In the main
    // and the design windows, at the laptop's full room and at their smallest, every box
    // shown keeps five readable lines.
    void fitsALaptopScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("state");
        Program p;
        for (QWidget* w : p.widgets.windows()) {
            const QString name = w->objectName();
            for (const auto& [state, words] : kDesignStates) {
                if (state != DesignState::Start && !p.design_window(name)) continue;
                QTest::addRow("%s %s", qPrintable(name), words) << name << static_cast<int>(state);
            }
        }
    }

    void fitsALaptopScreen() {
        QFETCH(QString, window);
        QFETCH(int, state);
        Program p;
        QWidget* w = p.open(window);
        reach(w, static_cast<DesignState>(state));
        QApplication::processEvents();
        QVERIFY(w->isVisible());
        const QSize opens_at = w->isMaximized() ? w->normalGeometry().size() : w->size();
        for (const auto& [what, size] : {std::pair{"opens at", opens_at},
                                         {"prefers", w->sizeHint()},
                                         {"shrinks to", w->minimumSizeHint()},
                                         {"has a minimum of", w->minimumSize()}}) {
            QVERIFY2(fits(size, kLaptopRoom),
                     qPrintable(window + " " + what + " " + shown_size(size)));
        }
        if (!p.design_window(window) && w != p.main()) return;
        for (const QSize size : {kLaptopRoom, w->minimumSizeHint()}) {
            w->resize(size);
            QCOMPARE(unreadable_boxes(w).join(", "), QString());
        }
    }

    // The end-stability, hairpin and dot-plot windows show more after their first use;
    // everything stays where it was when the window opened.
    void toolWindowsOpenInTheirFinalLayout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<ToolUse>("use");
        QTest::newRow("end stability") << "TTD_form" << ToolUse([](QWidget* w) {
            type(w, "primer", "AAAAAACCCCCC");
            click(w, "count_button");
        });
        QTest::newRow("hairpins") << "THairpin_Form1" << ToolUse([](QWidget* w) {
            paste(w, "input", "ACGAATTAATTCGGA");
            click(w, "Button1");
        });
        QTest::newRow("dot plot") << "Tdot_plot_form" << ToolUse([](QWidget* w) {
            type(w, "first", "ACGTTGCAGGCT");
            type(w, "second", "AGCCTGCAACGT");
            click(w, "show_complementarity");
        });
    }

    void toolWindowsOpenInTheirFinalLayout() {
        QFETCH(QString, window);
        QFETCH(ToolUse, use);
        Program p;
        QWidget* w = p.open(window);
        const QList<QWidget*> parts = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto places = [&] {
            QApplication::processEvents();
            QList<QRect> at{w->geometry()};
            for (QWidget* part : parts)
                at << part->geometry();
            return at;
        };
        const auto hidden = [&] {
            qsizetype count = 0;
            for (QWidget* part : parts)
                count += !part->isVisibleTo(w);
            return count;
        };
        const QList<QRect> before = places();
        const qsizetype hidden_before = hidden();
        use(w);
        QVERIFY2(p.dialogs.shown.empty(), "the first use failed");
        QVERIFY2(hidden() < hidden_before, "the first use showed nothing new");
        const QList<QRect> after = places();
        QCOMPARE(after.front(), before.front());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QWidget* part = parts[i];
            const QString label = qobject_cast<QLabel*>(part) ? qobject_cast<QLabel*>(part)->text()
                                                              : part->objectName();
            QVERIFY2(after[i + 1] == before[i + 1], qPrintable(label + " moved"));
        }
    }

    // The four positions of option A, then their confirmation.
    void tabReadsTheRegionsInOrder_data() { variant_rows(); }
    void tabReadsTheRegionsInOrder() {
        QFETCH(V, variant);
        Program p;
        QWidget* w = p.open(QString::fromLatin1(variant_captions(variant).window_name));
        paste(w, "input_box", cytomarin::testing::sequence_600());
        click(w, "option_a");
        type_regions(w, "1", "200", "350", "600");
        click(w, "BitBtn1");
        QVERIFY(shown(w, "forward_region"));
        child(w, "forward_from")->setFocus(Qt::TabFocusReason);
        QStringList walk;
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            walk << w->focusWidget()->objectName();
        }
        QCOMPARE(walk, (QStringList{"forward_to", "reverse_from", "reverse_to", "BitBtn1"}));
    }

    // In every window a box, field or grid that is only read can be clicked into, to select
    // and copy, but Tab does not stop there.
    void tabPassesByWhatIsOnlyRead_data() {
        QTest::addColumn<QString>("window");
        Program p;
        for (QWidget* w : p.widgets.windows())
            QTest::newRow(qPrintable(w->objectName())) << w->objectName();
    }

    void tabPassesByWhatIsOnlyRead() {
        QFETCH(QString, window);
        Program p;
        QWidget* w = p.window(window);
        QStringList stops;
        for (QWidget* part : w->findChildren<QWidget*>()) {
            if (only_read(part) && (part->focusPolicy() & Qt::TabFocus))
                stops << part->objectName();
        }
        QCOMPARE(stops, QStringList());
    }
};

}  // namespace cytomarin::ui

QTEST_MAIN(cytomarin::ui::WindowLayoutTest)
#include "window_layout_test.moc"

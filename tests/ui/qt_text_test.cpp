// Text crossing between the models and Qt: box text, file-dialog filters.
#include <QtTest>

#include "ui/box_text.h"
#include "ui/qt_dialogs.h"

namespace cytomarin::ui {

class QtTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row is checked in both directions: CR LF becomes LF and back, each byte above 0x7f
    // pairs with the character of the same value as shown in the row, and empty stays empty.
    void boxText_data() {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lines") << QByteArray("AC\r\nGT\r\n") << QStringLiteral("AC\nGT\n");
        QTest::newRow("accent and degree")
            << QByteArray("5\xb4-3\xb4 60\xb0") << QString::fromUtf8("5\u00b4-3\u00b4 60\u00b0");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void boxText() {
        QFETCH(QByteArray, box);
        QFETCH(QString, shown);
        // The explicit size keeps every byte, and an empty array gives an empty string.
        const std::string box_text(box.constData(), static_cast<std::size_t>(box.size()));
        QCOMPARE(to_qt(box_text), shown);
        QCOMPARE(to_box_text(shown), box_text);
    }

    // What a person types or pastes becomes box text: CR LF, single bytes, '?' for the rest.
    void typedText() {
        // A lone CR becomes CR LF while an existing CR LF stays single, and a character outside
        // one byte becomes '?'.
        QCOMPARE(to_box_text(QStringLiteral("a\r\nb\rc")), std::string("a\r\nb\r\nc"));
        QCOMPARE(to_box_text(QString::fromUtf8("\u03b1C")), std::string("?C"));
    }

    // Pairs of "description|pattern" are joined by ";;". A description that already holds its
    // pattern in parentheses is kept as it is, and otherwise " (pattern)" is appended. An empty
    // filter gives "All files (*)".
    void fileDialogFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("none") << ""
                              << "All files (*)";
        QTest::newRow("plain") << "text file|*.txt"
                               << "text file (*.txt)";
        QTest::newRow("patterns in the description")
            << "Text file (*.txt)|*.txt|Open office (*.rtf)|*.rtf"
            << "Text file (*.txt);;Open office (*.rtf)";
        QTest::newRow("two plain") << "open office (*.wsp)|*.wsp|text file|*.txt"
                                   << "open office (*.wsp);;text file (*.txt)";
    }

    void fileDialogFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, dialog);
        QCOMPARE(file_dialog_filter(filter.toStdString()), dialog);
    }
};

}  // namespace cytomarin::ui

// No widgets are built here, so the GUI-less main with a core application is enough.
QTEST_GUILESS_MAIN(cytomarin::ui::QtTextTest)
#include "qt_text_test.moc"

#pragma once

// Driving windows as a person does, by the object names of their widgets.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QtTest>
#include <string>

#include "engine/setup/design_variant.h"
#include "session/design_window_texts.h"
#include "ui/box_text.h"

Q_DECLARE_METATYPE(cytomarin::TDesignVariant)

namespace cytomarin::ui::testing {

// The offscreen platform says of every window shown that it cannot raise it or pass on
// its size hints; install this at the start of a test program to keep the rest of what
// Qt says in the test log.
inline QtMessageHandler test_log = nullptr;
inline void without_platform_notes(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    test_log(type, context, message);
}
inline void quiet_platform_notes() {
    test_log = qInstallMessageHandler(without_platform_notes);
}

// The data of a test over the four variants: one row each, named after its design window.
inline void variant_rows() {
    QTest::addColumn<TDesignVariant>("variant");
    for (TDesignVariant variant : kAllVariants)
        QTest::newRow(variant_captions(variant).window_name.data()) << variant;
}

template <typename T = QWidget>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no widget %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// Shown within its window, whether or not the window itself is on screen.
inline bool shown(QWidget* window, const char* name) {
    return child(window, name)->isVisibleTo(window);
}

// The object name of the box in front of a place that boxes share.
inline QString front(QWidget* window, const char* area) {
    return child<QStackedWidget>(window, area)->currentWidget()->objectName();
}

inline void click(QWidget* window, const char* name) {
    auto* button = child<QAbstractButton>(window, name);
    QVERIFY2(button->isVisibleTo(window), name);
    button->click();
}

inline void trigger(QWidget* window, const char* name) {
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action, name);
    action->trigger();
}

// As a person types: the old text selected and deleted first.
inline void type(QWidget* window, const char* name, const QString& text) {
    auto* field = child<QLineEdit>(window, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

inline void paste(QWidget* window, const char* name, const std::string& box_text) {
    child<QPlainTextEdit>(window, name)->setPlainText(to_qt(box_text));
}

inline QString text_of(QWidget* window, const char* name) {
    return child<QPlainTextEdit>(window, name)->toPlainText();
}

// The four position boxes of option A.
inline void type_regions(QWidget* window, const char* forward_from, const char* forward_to,
                         const char* reverse_from, const char* reverse_to) {
    type(window, "forward_from", QString::fromLatin1(forward_from));
    type(window, "forward_to", QString::fromLatin1(forward_to));
    type(window, "reverse_from", QString::fromLatin1(reverse_from));
    type(window, "reverse_to", QString::fromLatin1(reverse_to));
}

}  // namespace cytomarin::ui::testing

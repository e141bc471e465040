// The desktop program: the main window and, hidden until asked for, every other window.
#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "session/results_directory.h"
#include "ui/desktop_widgets.h"
#include "ui/qt_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cytomarin"));
    // The desktop entry and icon the package installs: the window manager shows them.
    QGuiApplication::setDesktopFileName(QStringLiteral("cytomarin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cytomarin")));
    cytomarin::ui::QtDialogs dialogs;
    cytomarin::ui::DesktopWidgets windows(
        dialogs, cytomarin::default_results_directory(std::getenv("HOME")));
    return QApplication::exec();
}

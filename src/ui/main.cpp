// The desktop program: the main window and, hidden until asked for, every other window.
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "ui/desktop_widgets.h"
#include "ui/qt_dialogs.h"

namespace {

std::filesystem::path results_directory() {
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Cytomarin_Results";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cytomarin"));
    cytomarin::ui::QtDialogs dialogs;
    cytomarin::ui::DesktopWidgets windows(dialogs, results_directory());
    return QApplication::exec();
}

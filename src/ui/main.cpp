// The desktop program: the main window and, hidden until asked for, every other window.
#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "engine/run/results_directory.h"
#include "genome/specificity_check.h"
#include "ui/desktop_widgets.h"
#include "ui/qt_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cytomarin"));
    // The desktop entry and icon the package installs: the window manager shows them.
    QGuiApplication::setDesktopFileName(QStringLiteral("cytomarin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cytomarin")));
    cytomarin::ui::QtDialogs dialogs;
    // The design windows check pairs against a converted genome with bowtie.
    const cytomarin::PairCheckFactory make_check =
        [](const std::filesystem::path& folder,
           std::size_t jobs) -> std::unique_ptr<cytomarin::PairCheck> {
        return cytomarin::make_specificity_check(folder, {}, jobs);
    };
    cytomarin::ui::DesktopWidgets windows(
        dialogs, cytomarin::default_results_directory(std::getenv("HOME")), false, make_check);
    return QApplication::exec();
}

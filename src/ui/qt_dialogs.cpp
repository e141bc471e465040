/*
 * Implements the session's Dialogs interface with Qt message boxes and file dialogs, each parented
 * to the active window. Every method runs its box through on_interface_thread and writes the
 * answer into a local the lambda captures by reference, which works because a call from another
 * thread blocks until the lambda has finished. Filters arrive as alternating description|pattern
 * pairs; file_dialog_filter turns them into Qt's ;;-separated form. choose_save_file adds the
 * chosen type's extension through saved_file_name.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QThread>

#include "session/saved_file_name.h"
#include "ui/box_text.h"

namespace cytomarin::ui {
namespace {

const QString kTitle = QStringLiteral("Cytomarin");

// Runs `show` on the interface thread, waiting for it when called from another one.
template <typename Show>
void on_interface_thread(Show&& show) {
    // A blocking queued call made from the interface thread to itself would deadlock, so show runs
    // directly here.
    if (QThread::currentThread() == qApp->thread()) {
        show();
        return;
    }
    // Blocks the calling thread until the interface thread has run show, so references into the
    // caller's frame stay valid throughout.
    QMetaObject::invokeMethod(qApp, std::forward<Show>(show), Qt::BlockingQueuedConnection);
}

QMessageBox::Icon icon_of(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Plain:
            break;
    }
    // Plain, and any value outside the enum, gets no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

QString file_dialog_filter(const std::string& filter) {
    if (filter.empty()) return QStringLiteral("All files (*)");
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList entries;
    // Steps through description/pattern pairs. A trailing description without a pattern is
    // dropped, so "a|*.a|b" gives the single entry "a (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        // A description that already holds a parenthesis is kept as it is, so "Open office
        // (*.rtf)" does not get its pattern twice.
        entries << (description.contains('(') ? description : description + " (" + pattern + ")");
    }
    return entries.join(";;");
}

QString choose_save_file(QWidget* parent, const QString& caption, const QString& directory,
                         const std::string& filter) {
    const QString types = file_dialog_filter(filter);
    QString chosen_type;
    const QString chosen =
        QFileDialog::getSaveFileName(parent, caption, directory, types, &chosen_type);
    if (chosen.isEmpty()) return chosen;
    // Entries were built in the order of the filter's pairs, so the chosen entry's index picks the
    // same pair that saved_file_name reads.
    const auto type = types.split(QStringLiteral(";;")).indexOf(chosen_type);
    // A filter text that is not among the entries leaves the name as typed.
    if (type < 0) return chosen;
    const QString saved = QString::fromStdString(
        saved_file_name(chosen.toStdString(), filter, static_cast<std::size_t>(type)).string());
    // The dialog asked about replacing the name typed, not the one with its extension.
    if (saved != chosen && QFileInfo::exists(saved) &&
        QMessageBox::question(parent, caption,
                              QFileInfo(saved).fileName() +
                                  QStringLiteral(" already exists. Do you want to replace it?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes) {
        // Declining the replacement gives an empty name, which callers read as a cancel.
        return {};
    }
    return saved;
}

void QtDialogs::show_message(const UserMessage& message) {
    on_interface_thread([&] {
        QMessageBox box(icon_of(message.kind), kTitle, to_qt(message.text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    });
}

Answer QtDialogs::ask(const UserMessage& question) {
    // Stays Cancel unless the box returns Yes or No.
    Answer answer = Answer::Cancel;
    on_interface_thread([&] {
        QMessageBox box(icon_of(question.kind), kTitle, to_qt(question.text),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QApplication::activeWindow());
        // Escape answers Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Yes:
                answer = Answer::Yes;
                break;
            case QMessageBox::No:
                answer = Answer::No;
                break;
            default:
                answer = Answer::Cancel;
        }
    });
    return answer;
}

bool QtDialogs::ask_yes_no(const UserMessage& question) {
    bool yes = false;
    on_interface_thread([&] {
        QMessageBox box(icon_of(question.kind), kTitle, to_qt(question.text),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        // No is both the default and the escape button, so Enter or Escape answers no.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        yes = box.exec() == QMessageBox::Yes;
    });
    return yes;
}

// Open uses Qt's dialog directly with the converted filter. Both save kinds go through
// choose_save_file, which adds the extension and asks about replacing the resulting name.
std::optional<std::filesystem::path> QtDialogs::choose_file(const FileRequest& request) {
    QString chosen;
    on_interface_thread([&] {
        const QString directory = QString::fromStdString(request.directory.string());
        const QString filter = file_dialog_filter(request.filter);
        QWidget* parent = QApplication::activeWindow();
        switch (request.kind) {
            case FileDialogKind::Open:
                chosen =
                    QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), directory, filter);
                break;
            case FileDialogKind::Save:
                chosen = choose_save_file(parent, QStringLiteral("Save output"), directory,
                                          request.filter);
                break;
            case FileDialogKind::SavePicture:
                chosen = choose_save_file(parent, QStringLiteral("Save as picture"), directory,
                                          request.filter);
                break;
        }
    });
    // An empty name, whether cancelled or a declined replacement, becomes nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

}  // namespace cytomarin::ui

#pragma once

#include <QString>
#include <QWidget>

#include "session/dialogs.h"

namespace cytomarin::ui {

// The windows' message boxes, questions and file dialogs as real ones. A design run on a
// worker thread may show a message: it is shown by the interface thread while the worker
// waits.
class QtDialogs : public Dialogs {
  public:
    void show_message(const UserMessage& message) override;
    Answer ask(const UserMessage& question) override;
    bool ask_yes_no(const UserMessage& question) override;
    std::optional<std::filesystem::path> choose_file(const FileRequest& request) override;
};

// "text file|*.txt|Open office (*.rtf)|*.rtf" as a file dialog's filter:
// "text file (*.txt);;Open office (*.rtf)"; empty means all files.
QString file_dialog_filter(const std::string& filter);

// Asks where to save, in the format of `filter` (as above). A name without an extension
// gets the chosen type's; empty when the person cancels.
QString choose_save_file(QWidget* parent, const QString& caption, const QString& directory,
                         const std::string& filter);

}  // namespace cytomarin::ui

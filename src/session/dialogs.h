#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/user_message.h"

namespace cytomarin {

// The answer to a question a window asks.
enum class Answer { Yes, No, Cancel };

enum class FileDialogKind { Open, Save, SavePicture };

// A file dialog as a window asks for it. `filter` lists description and pattern pairs
// joined by "|" ("text file|*.txt"); empty means all files.
struct FileRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string filter;
    std::filesystem::path directory;  // where the dialog opens; empty: where it last was

    bool operator==(const FileRequest&) const = default;
};

// Every message box, question and file dialog a window shows goes through here: the
// desktop program shows real ones, the command line writes to standard error and answers
// with its documented defaults, tests script the answers.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal box with an OK button; returns when it is dismissed.
    virtual void show_message(const UserMessage& message) = 0;
    // A warning with Yes, No and Cancel; closing it counts as Cancel.
    virtual Answer ask(const UserMessage& question) = 0;
    // A warning with Yes and No, No the default (Enter and closing it answer No); true for
    // Yes.
    virtual bool ask_yes_no(const UserMessage& question) = 0;
    // The file chosen, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> choose_file(const FileRequest& request) = 0;
};

}  // namespace cytomarin

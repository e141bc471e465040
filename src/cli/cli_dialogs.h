#pragma once

#include <iosfwd>

#include "session/dialogs.h"

namespace cytomarin::cli {

// A window's message boxes as lines on standard error ("info: ", "warning: ",
// "error: "), questions answered with the documented default (No). `quiet` drops the
// information lines.
class CliDialogs : public Dialogs {
  public:
    CliDialogs(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}

    void show_message(const UserMessage& message) override;
    Answer ask(const UserMessage& question) override;
    // The command line warns and goes on.
    bool ask_yes_no(const UserMessage& question) override;
    // Files are named on the command line; a window's file dialog counts as cancelled.
    std::optional<std::filesystem::path> choose_file(const FileRequest&) override {
        return std::nullopt;
    }

    // Whether an error box was shown: the action did not run to its end.
    bool error_shown() const { return error_shown_; }

  private:
    std::ostream& out_;
    bool quiet_;
    bool error_shown_ = false;
};

}  // namespace cytomarin::cli

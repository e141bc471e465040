#pragma once

#include "engine/user_message.h"

namespace cytomarin {

enum class Answer { Yes, No, Cancel };

// Every message box and question a window shows goes through here: the desktop program
// shows real boxes, the command line writes to standard error and answers with its
// documented defaults, tests script the answers.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal box with an OK button; returns when it is dismissed.
    virtual void show_message(const UserMessage& message) = 0;
    // A warning with Yes, No and Cancel; closing it counts as Cancel.
    virtual Answer ask(const UserMessage& question) = 0;
};

}  // namespace cytomarin

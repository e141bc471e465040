#pragma once

#include <iosfwd>

#include "engine/user_message.h"

namespace cytomarin::cli {

// A design's messages as lines on standard error ("info: ", "warning: ", "error: ");
// `quiet` drops the information lines.
class MessageLines {
  public:
    MessageLines(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}

    void show_message(const UserMessage& message);

  private:
    std::ostream& out_;
    bool quiet_;
};

}  // namespace cytomarin::cli

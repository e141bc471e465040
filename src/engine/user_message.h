#pragma once

#include <string>

namespace cytomarin {

// How a message is shown: plain, or with an information, warning or error sign.
enum class MessageKind { Plain, Information, Warning, Error };

struct UserMessage {
    MessageKind kind;
    std::string text;

    bool operator==(const UserMessage&) const = default;
};

}  // namespace cytomarin

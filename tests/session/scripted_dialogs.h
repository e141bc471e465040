#pragma once

#include <deque>
#include <vector>

#include "session/dialogs.h"

namespace cytomarin::testing {

// Records every box a window shows and answers its questions from a script.
struct ScriptedDialogs : Dialogs {
    std::vector<UserMessage> shown;
    std::deque<Answer> answers;

    void show_message(const UserMessage& message) override { shown.push_back(message); }
    Answer ask(const UserMessage& question) override {
        shown.push_back(question);
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : shown)
            t.push_back(m.text);
        return t;
    }
};

}  // namespace cytomarin::testing

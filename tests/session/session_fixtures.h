#pragma once

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_directory.h"
#include "session/dialogs.h"

namespace cytomarin::testing {

// Records every box a window shows and answers its questions from a script.
struct ScriptedDialogs : Dialogs {
    std::vector<UserMessage> shown;
    std::deque<Answer> answers;
    // Files the dialogs choose in turn; an empty path or none left is a cancel.
    std::deque<std::filesystem::path> files;
    std::vector<FileRequest> file_requests;

    void show_message(const UserMessage& message) override { shown.push_back(message); }
    Answer ask(const UserMessage& question) override {
        shown.push_back(question);
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Yes only when the script says so: No is the default.
    bool ask_yes_no(const UserMessage& question) override { return ask(question) == Answer::Yes; }
    std::optional<std::filesystem::path> choose_file(const FileRequest& request) override {
        file_requests.push_back(request);
        if (files.empty()) return std::nullopt;
        std::filesystem::path chosen = files.front();
        files.pop_front();
        if (chosen.empty()) return std::nullopt;
        return chosen;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : shown)
            t.push_back(m.text);
        return t;
    }
};

// The 600 plant-like bases of tests/data, as a person pastes them.
inline std::string sequence_600() {
    std::ifstream in(std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace cytomarin::testing

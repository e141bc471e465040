#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "engine/action_error.h"

namespace cytomarin::testing {

// Runs `action` and checks that it stops with exactly `message`.
template <typename Action>
void expect_action_error(Action&& action, std::string_view message) {
    try {
        action();
        ADD_FAILURE() << "expected the error \"" << message << "\"";
    } catch (const ActionError& e) {
        EXPECT_EQ(e.what(), std::string(message));
    }
}

// A reproducible random string over `alphabet`.
inline std::string random_text(std::mt19937& rng, std::string_view alphabet, std::size_t length) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

}  // namespace cytomarin::testing

#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../test_directory.h"
#include "engine/action_error.h"
#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin::testing {

// Names for test traces.
inline std::string variant_label(TDesignVariant variant) {
    constexpr const char* kNames[] = {"PlantSelective", "PlantNonSelective", "MammalSelective",
                                      "MammalNonSelective"};
    return kNames[static_cast<std::size_t>(variant)];
}
inline std::string formula_label(TTmFormula formula) {
    constexpr const char* kNames[] = {"WetmurSninsky", "BoltonMcCarthyRychlik", "WallaceIkatura",
                                      "ChanHenJac", "None"};
    return kNames[static_cast<std::size_t>(formula)];
}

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

#include <fstream>
#include <sstream>

namespace cytomarin::testing {

// A whole file as it stands.
inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of tests/data.
inline std::string test_data(const std::string& name) {
    return read_text(std::string(CYTOMARIN_TEST_DATA) + "/" + name);
}

// The rows of a reference table of tests/data after its header line.
inline std::vector<std::string> reference_rows(const std::string& name) {
    std::istringstream text(test_data(name));
    std::vector<std::string> rows;
    std::string line;
    std::getline(text, line);
    while (std::getline(text, line))
        rows.push_back(line);
    return rows;
}

// How often `part` occurs in `text`.
inline std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace cytomarin::testing

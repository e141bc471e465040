#pragma once

#include <string>
#include <string_view>

#include "run_cli.h"

namespace cytomarin::testing {

// The bases of a file of tests/data, every other character left out.
inline std::string bases_of(const std::string& name) {
    std::string bases;
    for (const char c : slurp(std::string(CYTOMARIN_TEST_DATA) + "/" + name)) {
        if (std::string_view("ACGT").find(c) != std::string_view::npos) bases.push_back(c);
    }
    return bases;
}

// Written independently of the program's own, as the tests check the program with it.
inline std::string reverse_complement(const std::string& s) {
    std::string r(s.rbegin(), s.rend());
    for (char& c : r)
        c = c == 'A' ? 'T' : c == 'T' ? 'A' : c == 'C' ? 'G' : c == 'G' ? 'C' : c;
    return r;
}

}  // namespace cytomarin::testing

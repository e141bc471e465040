#pragma once

#include <cstdint>
#include <vector>

namespace cytomarin {

// One place where a primer binds a converted strand of a reference: the primer read
// forward from `start`, or its reverse complement there (0-based, leftmost base).
struct BindingSite {
    std::uint32_t sequence = 0;  // the reference's sequence, in its order
    std::uint32_t start = 0;
    std::uint16_t length = 0;
    bool bottom = false;   // on the converted bottom strand, written on the top
    bool reverse = false;  // the primer's reverse complement binds here

    bool operator==(const BindingSite&) const = default;
};

// Every binding site of a primer, unless the search stopped before it found them all.
struct PrimerSites {
    std::vector<BindingSite> sites;
    bool complete = true;
};

}  // namespace cytomarin

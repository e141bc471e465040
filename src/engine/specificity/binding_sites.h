#pragma once

#include <cstddef>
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

// A primer's sites on one strand are counted up to this many; one that binds in more
// places makes too many products to count.
inline constexpr std::size_t kCountedSites = 10000;
// The aligner lists this many sites of a primer on one strand at most, those the 3'-end
// rule drops included; it is asked for one more, so that reaching the limit is told
// apart from having exactly this many.
inline constexpr std::size_t kListedSites = 100000;

// Every binding site of a primer, unless they could not all be known; then none.
struct PrimerSites {
    enum class Overflow {
        None,
        Counted,  // more than kCountedSites sites on a strand
        Listed,   // the aligner's kListedSites were reached before that was known
    };
    std::vector<BindingSite> sites;
    Overflow overflow = Overflow::None;

    bool complete() const { return overflow == Overflow::None; }
};

}  // namespace cytomarin

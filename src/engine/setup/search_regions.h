#pragma once

#include <string>
#include <string_view>

#include "engine/text/typed_number.h"

namespace cytomarin {

// The four positions of option A (1-based): each region from its first position to the
// one after its last, as typed in boxes or given as numbers.
struct RegionBounds {
    TypedInteger forward_from;
    TypedInteger forward_to;
    TypedInteger reverse_from;
    TypedInteger reverse_to;

    bool operator==(const RegionBounds&) const = default;
};

// A target with flanks on both sides, counted in kept bases. Option A with the left flank
// as the forward region and the right flank as the reverse region makes every amplicon
// cover the whole target; on the other strand the flanks trade places.
struct CoverTarget {
    std::size_t left_flank = 0;
    std::size_t target = 0;
    std::size_t right_flank = 0;

    bool operator==(const CoverTarget&) const = default;
    CoverTarget mirrored() const { return {right_flank, target, left_flank}; }
};
RegionBounds covering_bounds(const CoverTarget& cover);

inline constexpr std::size_t kShortestRegion = 30;

// The places of a sequence of `size` bases that cut_region takes: 0-based, `to` one past
// the last; empty (from == to) when it takes nothing.
struct RegionSpan {
    std::size_t from = 0;
    std::size_t to = 0;
    bool operator==(const RegionSpan&) const = default;
};
RegionSpan region_span(std::size_t size, long from, long to);

// The stretch of `sequence` from position `from` (1-based) that is to - from bases long:
// positions from to to - 1. A from below 1 counts as 1 while the length stays to - from;
// a stretch past the end stops at the last base; a reversed pair gives nothing.
std::string cut_region(std::string_view sequence, long from, long to);

// The reverse search region: the other strand of the stretch, read 5' to 3', as the
// reverse primers read it.
std::string cut_reverse_region(std::string_view sequence, long from, long to);

}  // namespace cytomarin

/*
 * Turns 1-based region positions into 0-based spans, cuts a region or its reverse complement, and
 * builds option A's bounds so that a target's flanks become the search regions.
 */
#include "engine/setup/search_regions.h"

#include <algorithm>

#include "engine/structure/complement.h"

namespace cytomarin {

RegionSpan region_span(std::size_t size, long from, long to) {
    const long length = to - from;
    // A from below 1 moves only the start: from -5, to 10 keeps length 15, giving span 0 to 15,
    // capped at size.
    const auto start = static_cast<std::size_t>(std::max(from, 1L) - 1);
    if (length <= 0 || start >= size) return {};
    return {start, std::min(size, start + static_cast<std::size_t>(length))};
}

std::string cut_region(std::string_view sequence, long from, long to) {
    const RegionSpan span = region_span(sequence.size(), from, to);
    return std::string(sequence.substr(span.from, span.to - span.from));
}

std::string cut_reverse_region(std::string_view sequence, long from, long to) {
    return Rev_compl(cut_region(sequence, from, to));
}

RegionBounds covering_bounds(const CoverTarget& cover) {
    const auto at = [](std::size_t position) {
        return TypedInteger::given(static_cast<long>(position));
    };
    // Example: flanks 50 and 40 around a 100-base target give forward 1 to 51 and reverse 151 to
    // 191.
    const std::size_t reverse_from = cover.left_flank + cover.target + 1;
    return {at(1), at(cover.left_flank + 1), at(reverse_from),
            at(reverse_from + cover.right_flank)};
}

}  // namespace cytomarin

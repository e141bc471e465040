/*
 * Slides a window of kIslandWindow bases along the sequence and keeps its counts of C, G and CG up
 * to date from the base that enters and the base that leaves, rather than recounting. Each window
 * that meets the island test is recorded, and it joins the last island when that island reaches
 * this window's start. The density track instead recounts the CG pairs inside each window of its
 * own size and step.
 */
#include "engine/map/cpg_islands.h"

namespace cytomarin {
namespace {

// Running counts over a window, updated as it slides one base on.
struct WindowCounts {
    std::size_t c = 0;
    std::size_t g = 0;
    std::size_t cpg = 0;  // CG dinucleotides with both bases inside

    // The ratio test is multiplied out so no division is needed. For example, with length 200, c =
    // 60 and g = 50, GC passes because 220 > 200, and the ratio needs 10·cpg·200 > 18000, that is,
    // at least 10 CG pairs.
    bool island(std::size_t length) const {
        // GC above half, and CpG * length / (C * G) above 0.6, both in whole numbers.
        return 2 * (c + g) > length && c > 0 && g > 0 && 10 * cpg * length > 6 * c * g;
    }
};

bool cpg_at(std::string_view bases, std::size_t i) {
    return i + 1 < bases.size() && bases[i] == 'C' && bases[i + 1] == 'G';
}

}  // namespace

std::vector<Span> cpg_islands(std::string_view bases) {
    std::vector<Span> islands;
    const std::size_t n = bases.size();
    if (n < kIslandWindow) return islands;
    WindowCounts counts;
    for (std::size_t i = 0; i < kIslandWindow; ++i) {
        counts.c += bases[i] == 'C';
        counts.g += bases[i] == 'G';
        // A CG is counted only when its G is inside the window as well, so a C on the window's
        // last base adds nothing yet.
        if (i + 1 < kIslandWindow) counts.cpg += cpg_at(bases, i);
    }
    for (std::size_t start = 0;; ++start) {
        if (counts.island(kIslandWindow)) {
            const std::size_t end = start + kIslandWindow;
            // Windows advance one base at a time, so an island whose end is at or past this start
            // touches or overlaps this window and is extended rather than split.
            if (!islands.empty() && islands.back().end >= start) {
                islands.back().end = end;
            } else {
                islands.push_back({start, end});
            }
        }
        const std::size_t next = start + kIslandWindow;
        // next is the first base past the current window; when there is none, every window has
        // been tested.
        if (next >= n) break;
        counts.c += (bases[next] == 'C') - (bases[start] == 'C');
        counts.g += (bases[next] == 'G') - (bases[start] == 'G');
        // The CG whose G is the entering base joins the count, and the CG that starts on the
        // leaving base drops out of it.
        counts.cpg += cpg_at(bases, next - 1);
        counts.cpg -= cpg_at(bases, start);
    }
    return islands;
}

std::vector<std::size_t> cpg_density(std::string_view bases, std::size_t window, std::size_t step) {
    std::vector<std::size_t> density;
    // A zero window or step gives an empty track rather than looping without end.
    if (window == 0 || step == 0) return density;
    for (std::size_t start = 0; start + window <= bases.size(); start += step) {
        std::size_t count = 0;
        for (std::size_t i = start; i + 1 < start + window; ++i)
            count += cpg_at(bases, i);
        density.push_back(count);
    }
    return density;
}

}  // namespace cytomarin

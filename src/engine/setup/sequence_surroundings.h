#pragma once

#include <cstddef>
#include <string>

namespace cytomarin {

// The kept bases just outside a sequence that is a stretch of a longer one, a genome
// target's flanked stretch of its reference: they decide the contexts of the stretch's
// first and last cytosines, while nothing is designed on them. A text on its own has
// none, and the contexts at its ends stay unknown.
struct Surroundings {
    std::string before;  // the nearest base last
    std::string after;   // the nearest base first

    bool operator==(const Surroundings&) const = default;
    bool empty() const { return before.empty() && after.empty(); }
    // The same bases as the reverse complement of the stretch reads them.
    Surroundings on_other_strand() const;
};

// How many bases each side a context can reach: a cytosine's next two bases.
inline constexpr std::size_t kSurroundingBases = 2;

}  // namespace cytomarin

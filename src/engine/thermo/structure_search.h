#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/thermo/nearest_neighbor_parameters.h"

namespace cytomarin {

// Two strands laid out antiparallel: `top` read 5' to 3' left to right, `bottom` read 3' to
// 5' left to right, so that top[i] may pair with bottom[j] and a helix runs to larger i and
// j. Each position is the mask of the bases it may be (as base_mask gives it). A hairpin is
// one oligo laid against itself: bottom[k] is the oligo's base n-1-k.
struct StrandLayout {
    std::vector<unsigned> top;
    std::vector<unsigned> bottom;
    bool hairpin = false;
};

// The pairs of a structure, (top, bottom) positions in the order of the helix.
using BasePairs = std::vector<std::pair<std::size_t, std::size_t>>;

// How one search reads a layout: at one temperature, with the salt's entropy term for each
// pair beyond the first, and whether only structures that pair the top strand's 3'-terminal
// base count (those a polymerase extends).
struct FoldSearch {
    double kelvin = 310.15;
    double salt_per_pair = 0;  // cal/(K·mol)
    bool ends_at_top_three_prime = false;
};

// A structure found: its free energy at the search's temperature (kcal/mol) and its pairs.
struct Fold {
    double dg = 0;
    BasePairs pairs;
};

// The most stable structure of a layout: every helix with its stacks, single mismatches,
// bulges and internal loops (up to nn::kMaxLoop unpaired bases), dangling ends and terminal
// mismatches at its open ends, or a hairpin loop of three or more bases; none when no pair
// can form. Each energy term reads an ambiguous position as whichever of its bases makes
// that term most stable, so with ambiguity letters the ΔG is a bound no form of the layout
// goes below, and it is exact where every position is one base.
std::optional<Fold> most_stable_fold(const StrandLayout& layout, const FoldSearch& search);

// The sums of a fold of a layout of single bases: ΔH (kcal/mol) and ΔS (cal/(K·mol)), the
// salt's entropy included; the search's temperature picks the ends as the search did.
nn::Increment fold_sums(const StrandLayout& layout, const BasePairs& pairs,
                        const FoldSearch& search);

}  // namespace cytomarin

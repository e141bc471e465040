#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin {

// The melting temperatures (°C) of the forms of a degenerate oligo: its least and its
// most stable form, each at the full oligo concentration, as if ordered alone.
struct TmRange {
    double low = 0;
    double high = 0;

    bool operator==(const TmRange&) const = default;
};

// Forms up to this many are each computed; beyond, the extremes are searched.
inline constexpr std::size_t kEnumeratedForms = 4096;

// The number of forms of an oligo of nucleotide codes (A, C, G, T and R, Y, S, W, K, M,
// B, D, H, V, N, either case); saturates at the largest size_t.
std::size_t form_count(std::string_view oligo);

// Every form of an oligo of nucleotide codes, A, C, G and T, the first letter varying
// slowest. For oligos of a few forms: the list grows with their product.
std::vector<std::string> every_form(std::string_view oligo);

// The Tm range of an oligo of nucleotide codes under the nearest-neighbour model: exact,
// every form up to kEnumeratedForms, beyond that the extremes found by `extreme_tms`.
TmRange nearest_neighbor_tm_range(std::string_view oligo,
                                  const NearestNeighborConditions& conditions);

// The least and most stable forms' Tm found without listing the forms: for each class of
// forms that share their G·C count and their self-complementarity, Tm is a ratio of sums
// over the stacks, whose extremes a parametric search finds exactly (Dinkelbach's method,
// each step a dynamic programme over the stacks from both ends inward).
TmRange extreme_tms(std::string_view oligo, const NearestNeighborConditions& conditions);

}  // namespace cytomarin

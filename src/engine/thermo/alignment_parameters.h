#pragma once

#include <cstddef>

#include "engine/thermo/nearest_neighbor_parameters.h"

// The parameters of DNA structures beyond the Watson-Crick stacks, in 1 M NaCl, as
// SantaLucia J Jr, Hicks D (2004) The thermodynamics of DNA structural motifs. Annu Rev
// Biophys Biomol Struct 33:415-440 collects them:
// - internal single mismatches: Allawi & SantaLucia (1997, 1998) and Peyret et al. (1999);
// - terminal mismatches (at the ends of helices and next to loops): SantaLucia & Peyret
//   (2001), the set that review tabulates;
// - dangling ends: Bommarito, Peyret & SantaLucia (2000);
// - loops: the review's table of internal loops, bulges and hairpin loops, with the
//   Jacobson-Stockmayer extrapolation between and beyond its lengths; loops are taken as
//   purely entropic;
// - duplex initiation and the terminal A·T penalty of the review.
// A base is an index of nn::Base; a missing neighbour (a dangling end's partner) is kNone.

namespace cytomarin::nn {

inline constexpr int kNone = 4;

inline constexpr Increment kInitiation{0.2, -5.7};
inline constexpr Increment kTerminalATPenalty{2.2, 6.9};

// The longest loop a structure may hold, in unpaired bases.
inline constexpr std::size_t kMaxLoop = 30;

// A stack of two neighbouring positions: top strand 5' a1 a2 3', bottom strand 3' b1 b2 5'.
// Either position may be a Watson-Crick pair or a single mismatch (not both mismatched).
Increment stack_with_mismatch(int a1, int a2, int b1, int b2);

// A pair a1·b1 followed by the mismatch a2·b2 at the end of a helix or beside a loop
// (top 5' a1 a2 3', bottom 3' b1 b2 5'). Zero when a2·b2 would pair.
Increment terminal_mismatch(int a1, int a2, int b1, int b2);

// A single unpaired base beside a pair: top 5' a1 a2 3', bottom 3' b1 b2 5', exactly one of
// the four being kNone (the dangling base's partner) and its neighbour across the pair the
// dangling base's own strand.
Increment dangling_end(int a1, int a2, int b1, int b2);

enum class LoopKind { Internal, Bulge, Hairpin };

// The free energy (kcal/mol at 37 °C) of a loop of this many unpaired bases.
double loop_free_energy(LoopKind kind, std::size_t bases);

// A loop's increment: no enthalpy, its free energy as entropy at 37 °C.
Increment loop_increment(LoopKind kind, std::size_t bases);

// What an internal loop costs for the difference in bases between its two sides: 0.3
// kcal/mol per base at 37 °C, entropic as the loop itself.
Increment loop_asymmetry(std::size_t difference);

}  // namespace cytomarin::nn

#pragma once

// The nearest-neighbour parameters of Watson-Crick DNA duplexes in 1 M NaCl: SantaLucia J
// Jr (1998) A unified view of polymer, dumbbell, and oligonucleotide DNA nearest-neighbor
// thermodynamics. PNAS 95:1460-1465, table 2 (the unified set) and its initiation terms.

namespace cytomarin::nn {

struct Increment {
    double enthalpy;  // kcal/mol
    double entropy;   // cal/(K·mol)
};

inline constexpr Increment operator+(Increment one, Increment other) {
    return {one.enthalpy + other.enthalpy, one.entropy + other.entropy};
}

// The free energy (kcal/mol) of an increment at a temperature (K).
inline constexpr double free_energy(Increment x, double kelvin) {
    return x.enthalpy - kelvin * x.entropy / 1000.0;
}

// A base as an index: A, C, G, T.
enum Base { kA = 0, kC = 1, kG = 2, kT = 3 };

// A stack by the top strand read 5' to 3' (first, second); the bottom strand is its
// complement. AC/TG is the same stack as GT/CA read from the other strand, and so on.
inline constexpr Increment kStacks[4][4] = {
    // A·                C·                G·                T·  (second base)
    {{-7.9, -22.2}, {-8.4, -22.4}, {-7.8, -21.0}, {-7.2, -20.4}},   // A first
    {{-8.5, -22.7}, {-8.0, -19.9}, {-10.6, -27.2}, {-7.8, -21.0}},  // C first
    {{-8.2, -22.2}, {-9.8, -24.4}, {-8.0, -19.9}, {-8.4, -22.4}},   // G first
    {{-7.2, -21.3}, {-8.2, -22.2}, {-8.5, -22.7}, {-7.9, -22.2}},   // T first
};

// Initiation, counted at each end of the duplex by the pair that ends it.
inline constexpr Increment kTerminalAT{2.3, 4.1};
inline constexpr Increment kTerminalGC{0.1, -2.8};
// A self-complementary duplex has a twofold symmetry that costs entropy.
inline constexpr double kSymmetryEntropy = -1.4;

inline constexpr Increment terminal(int base) {
    return base == kA || base == kT ? kTerminalAT : kTerminalGC;
}

inline constexpr int complement(int base) {
    return 3 - base;
}

// The gas constant as the papers write it, cal/(K·mol), and 0 °C in kelvin.
inline constexpr double kGasConstant = 1.987;
inline constexpr double kZeroCelsius = 273.15;

}  // namespace cytomarin::nn

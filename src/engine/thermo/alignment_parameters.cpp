/*
 * Turns the literature tables of mismatches, terminal mismatches and dangling ends into 5×5×5×5
 * lookup arrays, each built once on first use, and gives loop free energies with their entropy
 * increments. Every keyed entry is stored twice, as written and turned round, so a caller may read
 * a stack from either strand without reordering its bases. A loop's energy comes from the longest
 * tabulated row at or below its length, extended by a logarithmic term. Loops up to kMaxLoop are
 * precomputed into a table, and longer ones are computed on each call. Combinations that no table
 * lists read as zero increments.
 */
#include "engine/thermo/alignment_parameters.h"

#include <array>
#include <cmath>
#include <string_view>

namespace cytomarin::nn {
namespace {

// A table entry as the papers write it: "XY/ZW" is top strand 5' XY 3' over bottom strand
// 3' ZW 5', a dot a missing base; then ΔH (kcal/mol) and ΔS (cal/(K·mol)).
struct Entry {
    // Five characters are read: positions 0, 1, 3 and 4, with the slash at position 2.
    std::string_view key;
    double enthalpy;
    double entropy;
};

// Internal single mismatches beside a Watson-Crick pair (G·T: Allawi & SantaLucia 1997;
// A·C, A·G, C·T: Allawi & SantaLucia 1998; A·A, C·C, G·G, T·T: Peyret et al. 1999).
constexpr Entry kMismatchStacks[] = {
    {"AG/TT", 1.0, 0.9},    {"AT/TG", -2.5, -8.3},  {"CG/GT", -4.1, -11.7}, {"CT/GG", -2.8, -8.0},
    {"GG/CT", 3.3, 10.4},   {"GG/TT", 5.8, 16.3},   {"GT/CG", -4.4, -12.3}, {"GT/TG", 4.1, 9.5},
    {"TG/AT", -0.1, -1.7},  {"TG/GT", -1.4, -6.2},  {"TT/AG", -1.3, -5.3},  {"AA/TG", -0.6, -2.3},
    {"AG/TA", -0.7, -2.3},  {"CA/GG", -0.7, -2.3},  {"CG/GA", -4.0, -13.2}, {"GA/CG", -0.6, -1.0},
    {"GG/CA", 0.5, 3.2},    {"TA/AG", 0.7, 0.7},    {"TG/AA", 3.0, 7.4},    {"AC/TT", 0.7, 0.2},
    {"AT/TC", -1.2, -6.2},  {"CC/GT", -0.8, -4.5},  {"CT/GC", -1.5, -6.1},  {"GC/CT", 2.3, 5.4},
    {"GT/CC", 5.2, 13.5},   {"TC/AT", 1.2, 0.7},    {"TT/AC", 1.0, 0.7},    {"AA/TC", 2.3, 4.6},
    {"AC/TA", 5.3, 14.6},   {"CA/GC", 1.9, 3.7},    {"CC/GA", 0.6, -0.6},   {"GA/CC", 5.2, 14.2},
    {"GC/CA", -0.7, -3.8},  {"TA/AC", 3.4, 8.0},    {"TC/AA", 7.6, 20.2},   {"AA/TA", 1.2, 1.7},
    {"CA/GA", -0.9, -4.2},  {"GA/CA", -2.9, -9.8},  {"TA/AA", 4.7, 12.9},   {"AC/TC", 0.0, -4.4},
    {"CC/GC", -1.5, -7.2},  {"GC/CC", 3.6, 8.9},    {"TC/AC", 6.1, 16.4},   {"AG/TG", -3.1, -9.5},
    {"CG/GG", -4.9, -15.3}, {"GG/CG", -6.0, -15.8}, {"TG/AG", 1.6, 3.6},    {"AT/TT", -2.7, -10.8},
    {"CT/GT", -5.0, -15.8}, {"GT/CT", -2.2, -8.4},  {"TT/AT", 0.2, -1.5},
};

// Terminal mismatches (SantaLucia & Peyret 2001).
constexpr Entry kTerminalMismatches[] = {
    {"AA/TA", -3.1, -7.8},  {"TA/AA", -2.5, -6.3},  {"CA/GA", -4.3, -10.7}, {"GA/CA", -8.0, -22.5},
    {"AC/TC", -0.1, 0.5},   {"TC/AC", -0.7, -1.3},  {"CC/GC", -2.1, -5.1},  {"GC/CC", -3.9, -10.6},
    {"AG/TG", -1.1, -2.1},  {"TG/AG", -1.1, -2.7},  {"CG/GG", -3.8, -9.5},  {"GG/CG", -0.7, -19.2},
    {"AT/TT", -2.4, -6.5},  {"TT/AT", -3.2, -8.9},  {"CT/GT", -6.1, -16.9}, {"GT/CT", -7.4, -21.2},
    {"AA/TC", -1.6, -4.0},  {"AC/TA", -1.8, -3.8},  {"CA/GC", -2.6, -5.9},  {"CC/GA", -2.7, -6.0},
    {"GA/CC", -5.0, -13.8}, {"GC/CA", -3.2, -7.1},  {"TA/AC", -2.3, -5.9},  {"TC/AA", -2.7, -7.0},
    {"AC/TT", -0.9, -1.7},  {"AT/TC", -2.3, -6.3},  {"CC/GT", -3.2, -8.0},  {"CT/GC", -3.9, -10.6},
    {"GC/CT", -4.9, -13.5}, {"GT/CC", -3.0, -7.8},  {"TC/AT", -2.5, -6.3},  {"TT/AC", -0.7, -1.2},
    {"AA/TG", -1.9, -4.4},  {"AG/TA", -2.5, -5.9},  {"CA/GG", -3.9, -9.6},  {"CG/GA", -6.0, -15.5},
    {"GA/CG", -4.3, -11.1}, {"GG/CA", -4.6, -11.4}, {"TA/AG", -2.0, -4.7},  {"TG/AA", -2.4, -5.8},
    {"AG/TT", -3.2, -8.7},  {"AT/TG", -3.5, -9.4},  {"CG/GT", -3.8, -9.0},  {"CT/GG", -6.6, -18.7},
    {"GG/CT", -5.7, -15.9}, {"GT/CG", -5.9, -16.1}, {"TG/AT", -3.9, -10.5}, {"TT/AG", -3.6, -9.8},
};

// Dangling ends (Bommarito et al. 2000).
constexpr Entry kDanglingEnds[] = {
    {"AA/.T", 0.2, 2.3},    {"AC/.G", -6.3, -17.1}, {"AG/.C", -3.7, -10.0}, {"AT/.A", -2.9, -7.6},
    {"CA/.T", 0.6, 3.3},    {"CC/.G", -4.4, -12.6}, {"CG/.C", -4.0, -11.9}, {"CT/.A", -4.1, -13.0},
    {"GA/.T", -1.1, -1.6},  {"GC/.G", -5.1, -14.0}, {"GG/.C", -3.9, -10.9}, {"GT/.A", -4.2, -15.0},
    {"TA/.T", -6.9, -20.0}, {"TC/.G", -4.0, -10.9}, {"TG/.C", -4.9, -13.8}, {"TT/.A", -0.2, -0.5},
    {".A/AT", -0.7, -0.8},  {".C/AG", -2.1, -3.9},  {".G/AC", -5.9, -16.5}, {".T/AA", -0.5, -1.1},
    {".A/CT", 4.4, 14.9},   {".C/CG", -0.2, -0.1},  {".G/CC", -2.6, -7.4},  {".T/CA", 4.7, 14.2},
    {".A/GT", -1.6, -3.6},  {".C/GG", -3.9, -11.2}, {".G/GC", -3.2, -10.4}, {".T/GA", -4.1, -13.1},
    {".A/TT", 2.9, 10.4},   {".C/TG", -4.4, -13.1}, {".G/TC", -5.2, -15.0}, {".T/TA", -3.8, -12.6},
};

// Maps a base letter to its nn::Base index; the dot of a dangling end, or any other character,
// gives kNone, which is why each table dimension has five slots.
int index_of(char letter) {
    switch (letter) {
        case 'A':
            return kA;
        case 'C':
            return kC;
        case 'G':
            return kG;
        case 'T':
            return kT;
        default:
            return kNone;
    }
}

// Every table as an array over (a1, a2, b1, b2), each entry also stored as read from the
// other strand (the same stack turned round).
using Table = std::array<std::array<std::array<std::array<Increment, 5>, 5>, 5>, 5>;

template <std::size_t N>
Table table_of(const Entry (&entries)[N]) {
    // Value-initialized, so every slot that no entry fills holds a zero increment.
    Table table{};
    for (const Entry& entry : entries) {
        const int a1 = index_of(entry.key[0]);
        const int a2 = index_of(entry.key[1]);
        const int b1 = index_of(entry.key[3]);
        const int b2 = index_of(entry.key[4]);
        const Increment value{entry.enthalpy, entry.entropy};
        table[a1][a2][b1][b2] = value;
        // The same stack read from the other strand: "AG/TT" (5' AG 3' over 3' TT 5') is also
        // stored as 5' TT 3' over 3' GA 5', at [T][T][G][A].
        table[b2][b1][a2][a1] = value;
    }
    return table;
}

const Table& mismatch_table() {
    // A function-local static, so the table is built on the first call and the same one is
    // returned afterwards.
    static const Table table = table_of(kMismatchStacks);
    return table;
}

const Table& terminal_table() {
    static const Table table = table_of(kTerminalMismatches);
    return table;
}

const Table& dangling_table() {
    static const Table table = table_of(kDanglingEnds);
    return table;
}

// The review's loop table (kcal/mol at 37 °C): length, internal loop, bulge, hairpin; 0
// where a loop of that length is no loop of that kind.
struct LoopRow {
    std::size_t length;
    double internal;
    double bulge;
    double hairpin;
};
// Rows go in increasing length, which loop_free_energy relies on: the last row that qualifies is
// the longest one.
constexpr LoopRow kLoops[] = {
    {1, 0, 4.0, 0},      {2, 0, 2.9, 0},      {3, 3.2, 3.1, 3.5},  {4, 3.6, 3.2, 3.5},
    {5, 4.0, 3.3, 3.3},  {6, 4.4, 3.5, 4.0},  {7, 4.6, 3.7, 4.2},  {8, 4.8, 3.9, 4.3},
    {9, 4.9, 4.1, 4.5},  {10, 4.9, 4.3, 4.6}, {12, 5.2, 4.5, 5.0}, {14, 5.4, 4.8, 5.1},
    {16, 5.6, 5.0, 5.3}, {18, 5.8, 5.2, 5.5}, {20, 5.9, 5.3, 5.7}, {25, 6.3, 5.6, 6.1},
    {30, 6.6, 5.9, 6.3},
};

double of_kind(const LoopRow& row, LoopKind kind) {
    switch (kind) {
        case LoopKind::Internal:
            return row.internal;
        case LoopKind::Bulge:
            return row.bulge;
        case LoopKind::Hairpin:
            return row.hairpin;
    }
    return 0;
}

// 37 °C in kelvin, the temperature at which the loop table's free energies hold.
constexpr double kBodyTemperature = 37.0 + kZeroCelsius;

}  // namespace

Increment stack_with_mismatch(int a1, int a2, int b1, int b2) {
    // When both positions are Watson-Crick pairs, the ordinary stack is used; otherwise the
    // mismatch table is read, whose unlisted slots, such as two mismatches, hold zero.
    if (b1 == complement(a1) && b2 == complement(a2)) return kStacks[a1][a2];
    return mismatch_table()[a1][a2][b1][b2];
}

Increment terminal_mismatch(int a1, int a2, int b1, int b2) {
    // A pairing a2·b2 is no mismatch, so it adds nothing; a1·b1 is not checked.
    if (b2 == complement(a2)) return {0, 0};
    return terminal_table()[a1][a2][b1][b2];
}

Increment dangling_end(int a1, int a2, int b1, int b2) {
    return dangling_table()[a1][a2][b1][b2];
}

double loop_free_energy(LoopKind kind, std::size_t bases) {
    // The longest tabulated length up to this one, extrapolated by the loop's entropy
    // growing with the logarithm of its length.
    const LoopRow* known = nullptr;
    // Keeps the last row no longer than bases whose column is positive, so lengths that are no
    // loop of this kind are passed over. For example, a hairpin of 11 settles on the row of 10
    // (4.6 kcal/mol) and adds the log term for 11/10, while a hairpin of 2 finds no row.
    for (const LoopRow& row : kLoops)
        if (row.length <= bases && of_kind(row, kind) > 0) known = &row;
    // Zero bases, a hairpin or internal loop under 3, or any length below every positive row gives
    // no energy.
    if (known == nullptr) return 0;
    const double at_known = of_kind(*known, kind);
    if (known->length == bases) return at_known;
    // The extrapolation is 2.44·R·T·ln(bases/known), with the gas constant scaled by 1e-3 into the
    // table's kcal units.
    return at_known + 2.44 * kGasConstant * 1e-3 * kBodyTemperature *
                          std::log(static_cast<double>(bases) / static_cast<double>(known->length));
}

namespace {

Increment loop_increment_of(LoopKind kind, std::size_t bases) {
    // With ΔH zero, ΔG = −T·ΔS gives ΔS = −1000·ΔG/T in cal/(K·mol); for example, a hairpin of 3
    // (3.5 kcal/mol) gives about −11.3.
    return {0, -1000.0 * loop_free_energy(kind, bases) / kBodyTemperature};
}

// Every loop a structure may hold, computed once: searches ask for them at every pair.
using LoopTable = std::array<std::array<Increment, kMaxLoop + 1>, 3>;
const LoopTable& loop_table() {
    // Filled for every kind and every length from 0 to kMaxLoop, indexed by the kind's enum
    // position (Internal 0, Bulge 1, Hairpin 2).
    static const LoopTable table = [] {
        LoopTable t{};
        for (const LoopKind kind : {LoopKind::Internal, LoopKind::Bulge, LoopKind::Hairpin}) {
            for (std::size_t bases = 0; bases <= kMaxLoop; ++bases)
                t[static_cast<std::size_t>(kind)][bases] = loop_increment_of(kind, bases);
        }
        return t;
    }();
    return table;
}

}  // namespace

Increment loop_increment(LoopKind kind, std::size_t bases) {
    // Loops longer than the table holds are computed on each call by the same formula.
    if (bases > kMaxLoop) return loop_increment_of(kind, bases);
    return loop_table()[static_cast<std::size_t>(kind)][bases];
}

Increment loop_asymmetry(std::size_t difference) {
    // Purely entropic like a loop: a difference of 2 bases is 0.6 kcal/mol, stored as −600/T.
    return {0, -1000.0 * 0.3 * static_cast<double>(difference) / kBodyTemperature};
}

}  // namespace cytomarin::nn

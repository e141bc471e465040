/*
 * Measures and draws how the last 5, 4 or 3 letters of an oligo fold back onto the letters just
 * before them. fold_pair gives the two positions of each pair in a fold. pairs tests a pair and
 * treats any position before the start as unpaired. joined_run turns those tests into the unbroken
 * run of pairs that ends at one chosen end of the fold. Hairpin_3end_counts returns that run for
 * all three folds, and Hairpin_3end adds the drawing, where put drops any column outside the grid.
 */
#include "engine/structure/hairpin_3end.h"

#include "engine/structure/base_pairing.h"

namespace cytomarin {
namespace {

bool pairs(std::string_view s, const FoldPair& p) {
    if (p.above < 0 || p.below < 0) return false;
    return complementary(s[p.above], s[p.below]);
}

// Complementary pairs joined to one end of the fold: walking from `first` to `last`, a
// pair that does not pair starts the count again.
int joined_run(std::string_view s, int k, int first, int last) {
    // The run goes back to zero at each failing pair, so the result is the unbroken run that ends
    // at `last`: pairs P, P, N, P, P walked from 0 to 4 give 2.
    const int step = first <= last ? 1 : -1;
    int run = 0;
    for (int i = first;; i += step) {
        run = pairs(s, fold_pair(s.size(), k, i)) ? run + 1 : 0;
        if (i == last) return run;
    }
}

struct FoldRows {
    int k;
    std::size_t letters_row;
};
constexpr FoldRows kFolds[] = {{5, 0}, {4, 5}, {3, 9}};

void put(std::string& row, std::ptrdiff_t column, char c) {
    if (column >= 0 && column < std::ptrdiff_t(row.size())) row[column] = c;
}

}  // namespace

FoldPair fold_pair(std::size_t length, int k, int i) {
    const auto n = std::ptrdiff_t(length);
    // Pair i joins letter n - 1 - i to letter n - 2k + i: with n = 12 and k = 5, pair 0 is (2, 11)
    // and pair 4, the turn, is (6, 7).
    return {n - 2 * k + i, n - 1 - i};
}

HairpinCounts Hairpin_3end_counts(std::string_view oligo) {
    return {joined_run(oligo, 5, 0, 4), joined_run(oligo, 4, 3, 0), joined_run(oligo, 3, 2, 0)};
}

THairpinResult Hairpin_3end(std::string_view oligo) {
    THairpinResult result;
    result.counts = Hairpin_3end_counts(oligo);
    for (auto& row : result.hairpin_grid)
        row.assign(kHairpinGridColumns, ' ');
    for (const auto& fold : kFolds) {
        std::string& letters = result.hairpin_grid[fold.letters_row];
        std::string& marks = result.hairpin_grid[fold.letters_row + 1];
        std::string& folded = result.hairpin_grid[fold.letters_row + 2];
        // With 12 letters and k = 5, columns 0 to 6 hold the letters and the folded letters fall
        // in columns 2 to 6, the last letter under column 2.
        const std::ptrdiff_t before_fold = std::ptrdiff_t(oligo.size()) - fold.k;
        for (std::ptrdiff_t c = 0; c < before_fold; ++c)
            put(letters, c, oligo[c]);
        for (int i = 0; i < fold.k; ++i) {
            const FoldPair p = fold_pair(oligo.size(), fold.k, i);
            // Each folded letter stands under its partner.
            if (p.below >= 0) put(folded, p.above, oligo[p.below]);
            if (pairs(oligo, p)) put(marks, p.above, '|');
        }
    }
    return result;
}

}  // namespace cytomarin

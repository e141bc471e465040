#include "engine/structure/dot_plot.h"

#include <algorithm>
#include <cstdint>

#include "engine/structure/base_pairing.h"
#include "engine/text/letter_case.h"
#include "engine/text/number_format.h"

namespace cytomarin {
namespace {

// Where each oligo starts in the register's drawing; equally, the offsets that put facing
// letters into the same column.
struct Placement {
    std::size_t s1_column;
    std::size_t s2_column;
};

Placement placement(std::size_t n, std::size_t k) {
    if (k < n) return {0, k};
    return {k - n + 1, 0};
}

std::size_t register_count(std::size_t n, std::size_t m) {
    return n + m == 0 ? 0 : n + m - 1;
}

RegisterScore score_register(std::string_view s1, std::string_view s2, std::size_t k) {
    const Placement p = placement(s1.size(), k);
    RegisterScore score;
    // Column c holds letter c - s1_column of s1 and letter c - s2_column of s2.
    const std::size_t first = std::max(p.s1_column, p.s2_column);
    const std::size_t last = std::min(p.s1_column + s1.size(), p.s2_column + s2.size());
    for (std::size_t c = first; c < last; ++c) {
        const int points =
            pair_points(upper_letter(s1[c - p.s1_column]), upper_letter(s2[c - p.s2_column]));
        if (points == 2) ++score.at_pairs;
        if (points == 4) ++score.gc_pairs;
        score.points += points;
    }
    return score;
}

// Each letter's positions as the bits of a word, for oligos of up to 64 letters.
struct LetterMasks {
    std::uint64_t a = 0, c = 0, g = 0, t = 0;
};

LetterMasks masks_of(std::string_view s) {
    LetterMasks m;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        switch (upper_letter(s[i])) {
            case 'A':
                m.a |= bit;
                break;
            case 'C':
                m.c |= bit;
                break;
            case 'G':
                m.g |= bit;
                break;
            case 'T':
                m.t |= bit;
                break;
            default:
                break;
        }
    }
    return m;
}

// Bits set in a word, without a library call where the build targets no popcount
// instruction.
int bits_in(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// The points of one placement: the first oligo's masks shifted so that facing letters
// share a bit.
int points_of(const LetterMasks& x, const LetterMasks& y) {
    const int at = bits_in((x.a & y.t) | (x.t & y.a));
    const int gc = bits_in((x.g & y.c) | (x.c & y.g));
    return 2 * at + 4 * gc;
}

LetterMasks shifted(const LetterMasks& m, std::size_t by) {
    return {m.a >> by, m.c >> by, m.g >> by, m.t >> by};
}

// The best register's points; the same registers as score_register walks, all at once
// for each register when both oligos fit in a word.
int best_points_of(std::string_view s1, std::string_view s2) {
    constexpr std::size_t kWordLetters = 64;
    int best = 0;
    if (s1.size() > kWordLetters || s2.size() > kWordLetters) {
        for (std::size_t k = 0; k < register_count(s1.size(), s2.size()); ++k) {
            best = std::max(best, score_register(s1, s2, k).points);
        }
        return best;
    }
    const LetterMasks m1 = masks_of(s1);
    const LetterMasks m2 = masks_of(s2);
    const std::size_t n = s1.size();
    for (std::size_t k = 0; k < register_count(n, s2.size()); ++k) {
        // Registers below n move the first oligo, the others the second.
        const int points =
            k < n ? points_of(shifted(m1, k), m2) : points_of(m1, shifted(m2, k - n + 1));
        best = std::max(best, points);
    }
    return best;
}

std::string_view reference_strand(std::string_view s1, std::string_view s2) {
    return s2.size() < s1.size() ? s2 : s1;
}

// The points of a strand paired letter for letter: 3 for each G or C, 2 for each A or T.
int most_points(std::string_view strand) {
    int points = 0;
    for (const char c : strand) {
        switch (upper_letter(c)) {
            case 'G':
            case 'C':
                points += 3;
                break;
            case 'A':
            case 'T':
                points += 2;
                break;
            default:
                break;
        }
    }
    return points;
}

// The percentage of the most points gained.
double ratio_of(int gained_points, int max_points) {
    return (max_points != 0 && gained_points != 0) ? double(gained_points) / max_points * 100 : 0.0;
}

std::array<std::string, 3> draw_register(std::string_view s1, std::string_view s2, std::size_t k) {
    const Placement p = placement(s1.size(), k);
    std::array<std::string, 3> rows;
    for (auto& row : rows)
        row.assign(kAlignmentColumns, ' ');
    auto place = [](std::string& row, std::size_t column, std::string_view letters) {
        for (std::size_t i = 0; i < letters.size() && column + i < row.size(); ++i) {
            row[column + i] = letters[i];
        }
    };
    place(rows[0], p.s1_column, s1);
    place(rows[2], p.s2_column, s2);
    const std::size_t last = std::min(p.s1_column + kAlignmentMarkedColumns, kAlignmentColumns);
    for (std::size_t c = p.s1_column; c < last; ++c) {
        if (complementary(rows[0][c], rows[2][c])) rows[1][c] = '|';
    }
    return rows;
}

}  // namespace

TPairingRatio Pairing_ratio(std::string_view reference_strand, int gained_points) {
    const int max_points = most_points(reference_strand);
    const double ratio = ratio_of(gained_points, max_points);
    TPairingRatio result;
    result.max_points = format_fixed(max_points, 2);
    result.best_points = format_fixed(gained_points, 2);
    result.pairing_ratio = format_fixed(ratio, 2);
    result.ratio = round_through_fixed(ratio, 2);
    return result;
}

TDotPlotResult dot_plot(std::string_view s1, std::string_view s2) {
    const std::string first = to_upper(s1);
    const std::string second = to_upper(s2);
    TDotPlotResult result;
    for (std::size_t k = 0; k < register_count(first.size(), second.size()); ++k) {
        result.dot_points.push_back(score_register(first, second, k));
        result.top_points = std::max(result.top_points, result.dot_points.back().points);
    }
    if (result.top_points == 0) {
        result.dot_message = std::string(kNotAnnealingMessage);
    } else {
        for (std::size_t k = 0; k < result.dot_points.size(); ++k) {
            if (result.dot_points[k].points != result.top_points) continue;
            result.best_registers.push_back(k);
            result.best_alignment_grid.push_back(draw_register(first, second, k));
        }
    }
    result.pairing = Pairing_ratio(reference_strand(first, second), result.top_points);
    return result;
}

// The filters try thousands of candidates: only the number, none of the report's texts.
double pairing_ratio_value(std::string_view s1, std::string_view s2) {
    const double ratio = ratio_of(best_points_of(s1, s2), most_points(reference_strand(s1, s2)));
    return round_through_fixed(ratio, 2);
}

}  // namespace cytomarin

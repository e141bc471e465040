#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

// The raw text upper-cased, keeping only A, C, G and T in their order: digits, blanks,
// line breaks, N, U and the ambiguity letters all go.
std::string Clean_sequence(std::string_view raw_text);

// A cleaned text together with where letters were removed from it. A letter that is not
// a base (N, an ambiguity code, U, any other letter) stood for a base nobody could read,
// so the kept bases on either side of it were never neighbours: a stretch that spans such
// a place does not exist in the real sequence. Digits, blanks, punctuation and line breaks
// are layout and leave no gap.
struct CleanedText {
    std::string sequence;  // as Clean_sequence gives it
    // 0-based indexes into `sequence` of the bases a removed letter stood before, each
    // with a kept base on both sides; ascending, each once.
    std::vector<std::size_t> gaps;
    std::size_t removed_letters = 0;

    bool operator==(const CleanedText&) const = default;
};

CleanedText clean_with_gaps(std::string_view raw_text);

// Whether the `length` bases from 0-based `start` have a gap between two of them. Asked of
// every stretch a search tests, so inline, and at once for the usual text without gaps.
inline bool spans_gap(const std::vector<std::size_t>& gaps, std::size_t start, std::size_t length) {
    if (gaps.empty()) return false;
    // A gap at index g lies between bases g - 1 and g: inside when start < g < start + length.
    const auto after_start = std::upper_bound(gaps.begin(), gaps.end(), start);
    return after_start != gaps.end() && *after_start < start + length;
}

// The gaps of a cleaned sequence of `length` bases as its reverse complement has them.
std::vector<std::size_t> mirrored_gaps(const std::vector<std::size_t>& gaps, std::size_t length);

// The 0-based offsets in `raw_text` of the bases the cleaning keeps, in order: where the
// cleaned sequence's bases stood.
std::vector<std::size_t> kept_offsets(std::string_view raw_text);

// A text that holds something other than blanks and line breaks, yet not one A, C, G or T
// in either case: nothing a design could start from.
bool holds_no_bases(std::string_view raw_text);

}  // namespace cytomarin

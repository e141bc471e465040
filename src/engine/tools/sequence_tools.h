#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cytomarin {

// The sequence utilities. Each reads a whole text upper-cased.

// Only the A, C, G and T of the text, in their order.
std::string acgt_only(std::string_view text);

// What the two tools above leave out that a person may miss: the letters of the text
// other than A, C, G and T (N, R, Y, ...), said as "4 letters other than A, C, G and T
// were left out."; nothing when there are none.
std::string left_out_note(std::string_view text);

// The reverse complement of the A, C, G and T of the text.
std::string reverse_complement_of_bases(std::string_view text);

// The whole text backwards, every character kept (blanks, digits and line breaks too).
std::string just_reverse(std::string_view text);

// A and T swapped, C and G swapped; every other character stays as it is.
std::string just_complement(std::string_view text);

// The first occurrence of the query in the text, both upper-cased: 0-based start and
// length. Nothing for an empty query or none found.
struct Occurrence {
    std::size_t start;
    std::size_t length;
    bool operator==(const Occurrence&) const = default;
};
std::optional<Occurrence> find_first(std::string_view text, std::string_view query);

inline constexpr std::string_view kNotFoundMessage =
    "Your text does not contain any sequence what you are looking for.";

}  // namespace cytomarin

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cytomarin {

// The 5' overhangs a sequencing library puts on every forward and every reverse primer.
// They are ordered with the primers but are no part of what binds the template.
struct AdapterTails {
    std::string forward;
    std::string reverse;

    bool operator==(const AdapterTails&) const = default;
};

// The overhangs of Illumina's amplicon-sequencing libraries.
inline constexpr std::string_view kIlluminaForwardTail = "TCGTCGGCAGCGTCAGATGTGTATAAGAGACAG";
inline constexpr std::string_view kIlluminaReverseTail = "GTCTCGTGGGCTCGGAGATGTGTATAAGAGACAG";

// Tails as a person names them: "illumina", "none", or "FWD,REV" in nucleotide letters
// (either may be empty; case is ignored). None when the text is none of these.
std::optional<AdapterTails> read_adapter_tails(std::string_view text);
// What is wrong with tails that cannot be read, in words.
std::string tails_fault(std::string_view text);

}  // namespace cytomarin

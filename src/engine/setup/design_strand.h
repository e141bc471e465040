#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

// Bisulfite leaves two converted strands that are no longer complementary, each with its
// own primer sites: a design reads the text as given (top) or its reverse complement
// (bottom), converted alike.
enum class DesignStrand { Top, Bottom };
enum class StrandChoice { Top, Bottom, Both };

// The strands a choice designs, the top first.
std::vector<DesignStrand> strands_of(StrandChoice choice);

// "+" for the top strand, "-" for the bottom one.
char strand_sign(DesignStrand strand);

// The text read backwards with every base complemented in its case (ambiguity codes too,
// so that they stay letters); any other character stays, and CR LF line breaks stay CR LF.
std::string reverse_complement_in_layout(std::string_view text);

}  // namespace cytomarin

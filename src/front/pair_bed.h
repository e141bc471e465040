#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/report_pair.h"

namespace cytomarin::front {

// What a record is called in BED lines and amplicon names: its header's first word (its
// ">" dropped), or "sequence" for a pasted one.
std::string record_name(std::string_view header);

// BED6, three lines per pair, NAME_pairK_F, _R and _amplicon (K counting the record's
// pairs), on the reference in genome mode, else on the record named as the sequence; the
// amplicon's strand on all three.
void write_bed_lines(std::ostream& out, std::string_view header,
                     const std::vector<ReportedPair>& pairs);

// FASTA of each pair's amplicon, the designed strand's original bases, named as in BED.
void write_amplicons(std::ostream& out, std::string_view header,
                     const std::vector<ReportedPair>& pairs);

}  // namespace cytomarin::front

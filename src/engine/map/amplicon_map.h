#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/run/report_pair.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/setup/genome_origin.h"

namespace cytomarin {

// What a map shows: one designed sequence or record, on each strand it was designed on.
struct MapSubject {
    TDesignVariant variant = TDesignVariant::PlantSelective;
    std::string_view header;  // as the reports show it; empty for a pasted sequence
    std::string_view text;    // the sequence as given (the top strand), layout and all
    std::vector<DesignStrand> strands;
    const std::vector<ReportedPair>* pairs = nullptr;
    const GenomeOrigin* origin = nullptr;  // genome mode
};

// The amplicon map as SVG text: per strand a ruler over the designed strand's bases,
// every cytosine of the variant's contexts as a tick coloured by its context, the CpG
// density with CpG-island stretches shaded, the places of removed letters, and each pair's
// primers as arrows and its amplicon as a bar, stacked so that none overlap. Scripts read
// it through its classes and data attributes: `site site-CG|CHG|CHH` with `data-pos`,
// `primer primer-forward|primer-reverse` with `data-from`, `data-to`, `data-pair`,
// `amplicon` with the same, `gap` with `data-pos`, `island` with `data-from`, `data-to`
// (1-based positions on the designed strand, as the reports give them: `data-to` one past
// the last base).
std::string amplicon_map_svg(const MapSubject& subject);

// Text made safe inside XML.
std::string xml_escaped(std::string_view text);

}  // namespace cytomarin

#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../test_support.h"
#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin::testing {

// One structure ntthal computed once (scripts/make-structure-references): its mode
// (HAIRPIN, ANY or END1), the oligos, the reaction, and ΔG and Tm when it found one.
struct StructureReference {
    std::string line;  // as the table holds it, for messages
    std::string mode;
    std::string first;
    std::string second;
    NearestNeighborConditions reaction;
    std::optional<double> dg;
    std::optional<double> tm;
};

inline std::vector<StructureReference> structure_references() {
    std::vector<StructureReference> references;
    for (const std::string& line : reference_rows("structure_references.tsv")) {
        StructureReference r;
        r.line = line;
        std::istringstream fields(line);
        std::getline(fields, r.mode, '\t');
        std::getline(fields, r.first, '\t');
        std::getline(fields, r.second, '\t');
        fields >> r.reaction.monovalent_mm >> r.reaction.magnesium_mm >> r.reaction.dntp_mm >>
            r.reaction.oligo_nm;
        double dg = 0, tm = 0;
        if (fields >> dg >> tm) {
            r.dg = dg;
            r.tm = tm;
        }
        references.push_back(r);
    }
    return references;
}

}  // namespace cytomarin::testing

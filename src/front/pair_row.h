#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

#include "engine/run/report_pair.h"

namespace cytomarin::front {

// One reported pair as scripts read it: the fields of a JSON row, in column order, the
// Tm as the general number format writes it. `header` as the report shows it (its ">"
// dropped here); record 1 and an empty header for a pasted sequence. What is not known
// (genome coordinates outside genome mode, products without a specificity check) is null.
// Under the nearest-neighbour formula rows end with each primer's Tm range:
// tm_forward_low, tm_forward_high, tm_reverse_low, tm_reverse_high; when the structure
// filters ran, the most stable structures' ΔG at 37 °C (kcal/mol, two decimals; null when
// there is none): hairpin_dg, dimer_dg, end_dimer_dg; with probes, the pair's probe as
// ordered, the first base of its span and its Tm: probe, probe_start, probe_tm; in MSP
// designs, which pair of a set it is (msp-m or msp-u) and the set's number: assay, set;
// with known variants, the common ones under each primer and at the sites between them:
// snps_forward, snps_reverse, snp_sites.
nlohmann::ordered_json pair_row(std::size_t record, std::string_view header,
                                const ReportedPair& pair);

// Which columns rows have beyond those of every run.
struct RowColumns {
    bool tm_ranges = false;
    bool structures = false;
    bool probe = false;
    bool msp = false;
    bool snps = false;
};

}  // namespace cytomarin::front

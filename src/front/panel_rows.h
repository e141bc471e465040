#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/panel/pool_conflicts.h"

namespace cytomarin::front {

// A panel's rows as `design --format tsv` wrote them in genome mode, read back for
// pooling: each line as it was, and each pair's name (as order sheets name it), amplicon
// on the reference and primers (without tails).
struct PanelRows {
    std::string heading;
    std::vector<std::string> lines;
    std::vector<std::string> names;
    std::vector<PoolPair> pairs;
};

// The name of a pair of a panel from its row's fields: the record's header, its strand
// ("+" or "-"), its pair number, and its MSP assay ("msp-m", "msp-u", or empty for none)
// with the set it belongs to.
std::string panel_pair_name(const std::string& header, const std::string& strand, int block,
                            const std::string& assay, int set);

// Reads the rows; an error that names the line and what is wrong with it stops the action
// (`source` names the input in it).
PanelRows read_panel_rows(std::istream& in, const std::string& source);

}  // namespace cytomarin::front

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

// Reads the rows; an error that names the line and what is wrong with it stops the action
// (`source` names the input in it).
PanelRows read_panel_rows(std::istream& in, const std::string& source);

}  // namespace cytomarin::front

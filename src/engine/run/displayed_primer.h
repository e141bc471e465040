#pragma once

#include <cstddef>
#include <string>

#include "engine/candidates/design_context.h"
#include "engine/candidates/primer_side.h"

namespace cytomarin {

// A primer as it is ordered, from its site at `from` (1-based) on the sequence as bisulfite
// leaves it when every methylation-dependent cytosine is methylated: a forward primer with Y
// for the cytosines that may or may not have been converted, a reverse primer (the site's
// reverse complement) with R for the guanines opposite them. In both options (the plant
// non-selective variant's modified sequence is its cleaned one).
std::string displayed_primer(const DesignContext& context, std::size_t from, std::size_t length,
                             PrimerSide side);

}  // namespace cytomarin

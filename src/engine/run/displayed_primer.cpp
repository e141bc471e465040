/*
 * Builds a primer as it is ordered from its 1-based site on the modified sequence: a forward
 * primer gets Y for C, a reverse primer is reverse-complemented and gets R for G.
 */
#include "engine/run/displayed_primer.h"

#include <algorithm>

#include "engine/structure/complement.h"

namespace cytomarin {

std::string displayed_primer(const DesignContext& context, std::size_t from, std::size_t length,
                             PrimerSide side) {
    const std::string& source = context.sequences.modified_sequence;
    // A `from` of 0 or past the end gives an empty site. Otherwise `substr` starts at `from` - 1
    // and stops at the sequence's end if `length` runs over.
    std::string site =
        from == 0 || from > source.size() ? std::string() : source.substr(from - 1, length);
    if (side == PrimerSide::Forward) {
        std::replace(site.begin(), site.end(), 'C', 'Y');
        return site;
    }
    std::string reverse = Rev_compl(site);
    std::replace(reverse.begin(), reverse.end(), 'G', 'R');
    return reverse;
}

}  // namespace cytomarin

/*
 * Reverse-complements each side, and before and after swap places.
 */
#include "engine/setup/sequence_surroundings.h"

#include "engine/setup/design_strand.h"

namespace cytomarin {

Surroundings Surroundings::on_other_strand() const {
    return {reverse_complement_in_layout(after), reverse_complement_in_layout(before)};
}

}  // namespace cytomarin

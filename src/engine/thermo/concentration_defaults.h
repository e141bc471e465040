#pragma once

#include <optional>

#include "engine/thermo/reaction_conditions.h"
#include "engine/user_message.h"

namespace cytomarin {

// The concentrations a formula reads, set one at a time as a person gives them: a value
// is taken as it is; none sets the default, and a message says so.

// The salt of the conditions' formula (Wetmur-Sninsky and Bolton-McCarthy-Rychlik read
// it; the others leave it alone). The default is the buffer's salt as the formula counts
// it.
std::optional<UserMessage> set_salt(TReactionConditions& conditions,
                                    std::optional<double> salt_molar);

// The primer concentration, the default 0.000 8 mM when none is given.
std::optional<UserMessage> set_primer(TReactionConditions& conditions,
                                      std::optional<double> primer_millimolar);

}  // namespace cytomarin

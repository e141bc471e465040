/*
 * Maps the primer length choice to the longest primer, in bases, that a search accepts.
 */
#include "engine/setup/design_settings.h"

namespace cytomarin {

int longest_primer_length(LengthChoice choice) {
    switch (choice) {
        case LengthChoice::Max30:
            return 30;
        case LengthChoice::Max35:
            return 35;
        case LengthChoice::None:
        case LengthChoice::Max40:
            break;
    }
    // Also reached by any value outside the listed enumerators.
    return 40;
}

}  // namespace cytomarin

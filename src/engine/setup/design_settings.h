#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// The longest primer a search may accept: 30, 35 or 40 bases, or no choice made.
enum class LengthChoice { None, Max30, Max35, Max40 };

// No item counts as the longest choice.
int longest_primer_length(LengthChoice choice);

// The frame "Setting of regions for primer searching": manual regions (A) or the
// step-by-step search (B).
enum class RegionOption { None, A, B };

inline constexpr std::string_view kDefaultPairingLimit = "45";

// The choices a user makes for a design. The Tm formula is held by the reaction
// conditions, not here.
struct TDesignSettings {
    LengthChoice length_choice = LengthChoice::None;
    bool filters_off = false;
    // Read as typed (no comma-to-point change) when a pairing ratio is compared.
    std::string pairing_limit{kDefaultPairingLimit};
    bool quiet_start = false;
    RegionOption region_option = RegionOption::None;

    bool operator==(const TDesignSettings&) const = default;
};

}  // namespace cytomarin

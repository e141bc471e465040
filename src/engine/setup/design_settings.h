#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cytomarin {

// The item of the primer-length group: the longest primer a search may accept.
enum class LengthChoice { None, Max30, Max35, Max40 };

inline constexpr std::array<std::string_view, 3> kLengthItemCaptions = {
    "25 - 30 nucleotides", "25 - 35 nucleotides", "25 - 40 nucleotides"};

// No item counts as the longest choice.
int longest_primer_length(LengthChoice choice);

// The frame "Setting of regions for primer searching": manual regions (A) or the
// step-by-step search (B).
enum class RegionOption { None, A, B };

inline constexpr std::string_view kDefaultPairingLimit = "45";

// The choices a user makes in one design window. The Tm formula is held by the window's
// reaction conditions (one value serves both), not here.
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

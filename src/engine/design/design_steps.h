#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design/design_conditions.h"
#include "engine/run/reports.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/setup/search_regions.h"
#include "engine/thermo/reaction_conditions.h"
#include "engine/user_message.h"

namespace cytomarin {

// The steps that set a design up and start its run, as functions over values: each
// returns what it found and the messages it shows, in their order. An interactive front
// end takes them one action at a time; the design entry point takes them in a row.

// A pasted text without a single base gets one warning, and nothing is set up from it.
std::optional<UserMessage> refusal_of_text_without_bases(std::string_view text);

// A pasted text holding characters that no nucleotide code uses may be words rather than
// a sequence (a copied report, say): a window asks before designing on it, No being the
// answer it takes by default, and a program is warned. Nothing to say of a sequence.
std::optional<UserMessage> foreign_text_question(std::string_view text);
std::optional<UserMessage> foreign_text_warning(std::string_view text);

// Whether a position box counts as unset (an error is shown, the set-up goes on), and
// whether one keeps the pasted text from being converted: the variants read the empty
// box and the box of one blank differently.
bool region_unset(TDesignVariant variant, const RegionBounds& bounds);
bool region_blocks_conversion(TDesignVariant variant, const RegionBounds& bounds);
UserMessage unset_region_error();

// The pasted text cleaned and converted; `gaps`, when given, stand for those of the
// text (a text put back after a run has its removed letters gone, but not its gaps).
struct PastedSequence {
    PreparedSequences sequences;
    std::vector<UserMessage> messages;
};
PastedSequence convert_pasted_text(std::string_view text, TDesignVariant variant,
                                   const std::vector<std::size_t>* gaps);

// Option A's positions read: the regions cut from the converted sequence (paste mode),
// or only the numbers checked (batch mode, where every record is cut by the run). A
// reversed or too short side is announced and its boxes emptied in `bounds`.
struct RegionSetUp {
    RegionBounds bounds;
    std::string forward_region;
    std::string reverse_region;  // the other strand, read 5' to 3'
    std::vector<UserMessage> messages;
};
RegionSetUp cut_search_regions(std::string_view converted, RegionBounds bounds);
RegionSetUp check_region_numbers(RegionBounds bounds);

// What a person who chooses the formula is to be told of it, or nothing.
std::optional<std::string_view> formula_caution(TTmFormula formula);

// The reaction conditions of a design's formula: the concentrations it reads as given,
// an unset one at its default with a message saying so (Bolton-McCarthy-Rychlik holds
// the primer at the default, silently), no formula at all Wetmur-Sninsky's defaults with
// a notice; the formula's caution first, as a warning.
struct ConditionsSetUp {
    TReactionConditions conditions;
    std::vector<UserMessage> messages;
};
ConditionsSetUp set_up_conditions(const DesignConditions& wanted);

// The notice that no formula was chosen, and the defaults it names set.
UserMessage no_formula_notice();

// A pasted sequence designed on its bottom strand says so in a line of its own before
// the run's heading; the top strand adds nothing.
void append_strand_line(DesignStrand strand, Reports& reports);

// A run start: the heading of both reports, the conditions set again when both
// concentrations are unset, and the notice that the run may take a while. The run goes on
// only with a primer concentration set: a formula that reads concentrations waits for
// them (`waits_for_concentrations`).
struct RunStart {
    TReactionConditions conditions;
    std::vector<UserMessage> messages;
    bool waits_for_concentrations = false;
    bool goes_on = false;
};
RunStart start_run(TDesignVariant variant, const TDesignSettings& settings,
                   TReactionConditions conditions, Reports& reports);

}  // namespace cytomarin

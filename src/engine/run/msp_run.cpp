/*
 * Designs MSP sets for one span pair and writes their report blocks, then gathers a record's
 * designs. `design_msp` runs `msp_sets`, copies its counts and notes into an `MspDesign`, and
 * writes either the no-set line or each set's block through `report_msp_set`.
 * `collect_msp_designs` moves pairs and explanations out of the designs, and `msp_check_notes`
 * merges their check notes.
 */
#include "engine/run/msp_run.h"

#include "engine/run/check_notes.h"
#include "engine/run/msp_report.h"
#include "engine/run/msp_sets.h"

namespace cytomarin {

MspDesign design_msp(const DesignContext& context, RegionSpan forward, RegionSpan reverse,
                     std::size_t wanted, std::size_t window, Reports& reports) {
    MspDesign design;
    design.explanation.window = window;
    // Without `explain` the pointer stays null, so `msp_sets` counts nothing; the window number is
    // kept either way.
    DesignExplanation* explanation = context.settings.explain ? &design.explanation : nullptr;
    MspSetsFound found = msp_sets(context, forward, reverse, wanted, explanation);
    const std::vector<MspSet>& sets = found.sets;
    design.paired = found.paired;
    design.turned_down = found.turned_down;
    design.notes = std::move(found.notes);
    if (sets.empty()) {
        reports.both("");
        // A zero count means no set got past the pair rules; otherwise the check turned down every
        // set that did.
        reports.both(found.turned_down == 0
                         ? std::string(kNoMspSetLine)
                         : all_turned_down_line(found.turned_down, CheckedUnit::MspSet));
    }
    for (std::size_t k = 0; k < sets.size(); ++k) {
        // With a window, every set carries its number; otherwise sets count from 1, so the third
        // is 3.
        const int number = static_cast<int>(window != 0 ? window : k + 1);
        for (ReportedPair& pair : report_msp_set(number, sets[k], context, reports))
            design.pairs.push_back(std::move(pair));
    }
    return design;
}

void collect_msp_designs(std::vector<MspDesign>& designs, bool explain,
                         std::vector<ReportedPair>& pairs,
                         std::vector<DesignExplanation>& explanations) {
    // Pairs and explanations are moved out, leaving each design's own copies unusable afterwards.
    for (MspDesign& design : designs) {
        for (ReportedPair& pair : design.pairs)
            pairs.push_back(std::move(pair));
        if (explain) explanations.push_back(std::move(design.explanation));
    }
}

std::vector<std::string> msp_check_notes(const std::vector<MspDesign>& designs,
                                         DesignStrand strand) {
    std::vector<std::string> notes;
    std::size_t turned_down = 0;
    bool some_set = false;
    for (const MspDesign& design : designs) {
        for (const std::string& note : design.notes)
            add_once(notes, note);
        turned_down += design.turned_down;
        some_set = some_set || !design.pairs.empty();
    }
    // Turned-down counts add up across designs, e.g. 2 and 3 give 5, and are reported only when no
    // design kept a set.
    if (!some_set && turned_down > 0)
        notes.push_back(all_turned_down_note(turned_down, strand, CheckedUnit::MspSet));
    return notes;
}

}  // namespace cytomarin

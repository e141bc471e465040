/*
 * Runs the nearest-neighbour window. count reads one or two oligos and parses the typed reaction
 * conditions. It then writes into the result box each oligo's Tm range, each oligo's most stable
 * hairpin, and the most stable dimers, both anywhere and at 3' ends. Two helpers format a Tm range
 * and one structure's block of lines. Errors thrown inside the action, ActionError for faulty
 * conditions among them, go through run_tool_action and leave the result box empty.
 */
#include "session/nearest_neighbor_window.h"

#include <vector>

#include "engine/action_error.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "engine/thermo/degenerate_tm.h"
#include "engine/thermo/thermodynamic_alignment.h"

namespace cytomarin {
namespace {

constexpr std::string_view kDegrees =
    " \xb0"
    "C";  // in the box's code page

// "50.1" or, for a degenerate oligo, "50.1–53.8" (an en dash in the box's code page).
std::string tm_range_text(const TmRange& range) {
    const std::string low = format_fixed(range.low, 1);
    const std::string high = format_fixed(range.high, 1);
    // The ends are compared after rounding to one decimal, so a range from 50.12 to 50.14 shows as
    // the single value "50.1".
    return low == high ? low : low + "\x96" + high;
}

// A structure's heading line, then its drawing; or the line that says there is none.
void add_structure(LineBox& box, const std::string& what,
                   const std::optional<SecondaryStructure>& structure, double temperature) {
    if (!structure) {
        box.add(what + ": none.");
        return;
    }
    // Writes, for example, "Hairpin of oligo 1: dG -1.23 kcal/mol at 37 °C, Tm 45.6 °C", then the
    // drawing, then a blank line that separates it from the next block.
    box.add(what + ": dG " + format_fixed(structure->dg, 2) + " kcal/mol at " +
            format_general(temperature) + std::string(kDegrees) + ", Tm " +
            format_fixed(structure->tm, 1) + std::string(kDegrees));
    for (const std::string& line : structure->drawing)
        box.add(line);
    box.add("");
}

}  // namespace

NearestNeighborWindow::NearestNeighborWindow(Dialogs& dialogs)
    : ToolWindow("TNearestNeighborForm", "Nearest-neighbour Tm and structures"),
      dialogs_(dialogs) {}

void NearestNeighborWindow::count() {
    // A refusal shows no earlier result beside input it no longer belongs to.
    result_box.clear();
    const std::optional<std::string> a = read_oligo(dialogs_, first);
    if (!a) return;
    std::optional<std::string> b;
    // A second box holding only blanks and line breaks counts as empty, so the first oligo is
    // paired with itself; a second box that fails to read stops the whole count.
    if (second.find_first_not_of(" \t\r\n") != std::string::npos) {
        b = read_oligo(dialogs_, second);
        if (!b) return;
    }
    run_tool_action(dialogs_, [&] {
        // Numbers are parsed inside the action, so a bad one is reported through run_tool_action.
        // Item 1 selects Owczarzy; any other value, or no item at all, selects SantaLucia.
        const NearestNeighborConditions reaction{
            parse_concentration(monovalent), parse_concentration(magnesium),
            parse_concentration(dntp), parse_concentration(oligo),
            salt_correction_item == 1 ? SaltCorrection::Owczarzy : SaltCorrection::SantaLucia};
        // An empty string means the reaction is acceptable; any other text becomes the error that
        // is shown.
        if (const std::string fault = conditions_fault(reaction); !fault.empty())
            throw ActionError(fault);
        const StructureConditions at{reaction, parse_concentration(temperature)};
        // Lines go into a local box that replaces result_box only at the end, so a failure midway
        // leaves the result box empty rather than half-filled.
        LineBox box;
        std::vector<std::pair<std::string, std::string>> oligos = {{"oligo 1", *a}};
        if (b) oligos.emplace_back("oligo 2", *b);
        for (const auto& [name, bases] : oligos) {
            box.add("Tm of " + name + ": " +
                    tm_range_text(nearest_neighbor_tm_range(bases, reaction)) +
                    std::string(kDegrees));
        }
        box.add("");
        for (const auto& [name, bases] : oligos)
            add_structure(box, "Hairpin of " + name, most_stable_hairpin(bases, at),
                          at.temperature_c);
        // With only oligo 1, the dimers are of oligo 1 with itself and two dimer blocks are
        // written; with two oligos there are three, the last one at oligo 2's 3' end.
        const std::string& partner = b ? *b : *a;
        const std::string pair = b ? "oligo 1 with oligo 2" : "oligo 1 with itself";
        add_structure(box, "Dimer of " + pair,
                      most_stable_dimer(*a, partner, at, DimerReach::Anywhere), at.temperature_c);
        add_structure(box, "Dimer of " + pair + " at the 3' end of oligo 1",
                      most_stable_dimer(*a, partner, at, DimerReach::ThreePrimeEndOfFirst),
                      at.temperature_c);
        if (b) {
            add_structure(box, "Dimer of oligo 2 with oligo 1 at the 3' end of oligo 2",
                          most_stable_dimer(*b, *a, at, DimerReach::ThreePrimeEndOfFirst),
                          at.temperature_c);
        }
        result_box = box;
    });
}

void NearestNeighborWindow::clear() {
    first.clear();
    second.clear();
    result_box.clear();
}

}  // namespace cytomarin

/*
 * Turns what a person typed into the set-up of a design and the start of its run, each function
 * returning its findings together with the messages to show, in order. The text is checked first
 * (no bases at all, then letters that no nucleotide code uses), then cleaned and converted, then
 * option A's positions are either cut into regions or only checked as numbers, then the reaction
 * conditions are set, and last `start_run` writes the heading. The region helpers share one
 * `RegionSetUp`: they add warnings to it and empty its boxes in place. The forward pair must be
 * read before the reverse pair, because whether the forward pair was reversed decides how the
 * reverse pair is treated.
 */
#include "engine/design/design_steps.h"

#include "engine/run/region_run.h"
#include "engine/setup/foreign_letters.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/structure/complement.h"
#include "engine/text/number_format.h"
#include "engine/thermo/concentration_defaults.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

constexpr std::string_view kNoBases = "The text holds no A, C, G or T.";
constexpr std::string_view kUnsetRegion =
    "You did not set a correct region for position of primer!";
constexpr std::string_view kForwardOrder =
    "Second number for forward primer setting is smaller than first one! Correct it, please.";
constexpr std::string_view kForwardLength =
    "Length of sequence of your interest is shorter than 30 bp that is a minimal length for "
    "seting a forward primer.";
constexpr std::string_view kReverseOrder =
    "Second number for reverse primer setting is smaller than first one! Correct it, please.";
constexpr std::string_view kReverseLength =
    "Length of sequence is shorter than 30 bp that is a minimal length for seting a reverse "
    "primer. Change the parameters!";
// Names the values that are set (the message once spoke of 300 mM salt and 100 nM primer).
constexpr std::string_view kNoFormulaNotice =
    "You did not choose any option for temperature counting. Default setting is counting by "
    "Wetmur Sninsky at default concentation of salts (186.8 mM) and primer (0.000 8 mM).";
constexpr std::string_view kPatienceNotice =
    "The analysis could take a while, in case of big amount of primer combinations. Please, "
    "have a patience.";

// Copies the view into an owned string, so the constants above and temporary texts can both be
// passed.
UserMessage warning(std::string_view text) {
    return {MessageKind::Warning, std::string(text)};
}

// Short-circuits at the first of the four boxes that passes `test`.
template <typename Test>
bool any_box(const RegionBounds& b, Test test) {
    return test(b.forward_from) || test(b.forward_to) || test(b.reverse_from) || test(b.reverse_to);
}

// Positions as typed. For 10 and 40 the length is 30. Equal positions are not reversed and give
// length 0, and a reversed pair gives a negative length.
struct Positions {
    long from;
    long to;
    bool reversed() const { return to < from; }
    long length() const { return to - from; }
};

// With `region_too`, the other side's region goes as well, so a failed side leaves neither region
// set.
void clear_forward(RegionSetUp& setup, bool region_too) {
    setup.bounds.forward_from.clear();
    setup.bounds.forward_to.clear();
    setup.forward_region.clear();
    if (region_too) setup.reverse_region.clear();
}

void clear_reverse(RegionSetUp& setup, bool region_too) {
    setup.bounds.reverse_from.clear();
    setup.bounds.reverse_to.clear();
    setup.reverse_region.clear();
    if (region_too) setup.forward_region.clear();
}

// A reversed pair of positions is announced and its boxes emptied.
Positions read_forward(RegionSetUp& setup) {
    // The positions are taken before any clearing, so the caller still gets the numbers that were
    // typed after the boxes have been emptied.
    const Positions p{setup.bounds.forward_from.value(), setup.bounds.forward_to.value()};
    if (p.reversed()) {
        setup.messages.push_back(warning(kForwardOrder));
        clear_forward(setup, false);
    }
    return p;
}

// A reverse pair in order is emptied silently when the forward pair was reversed.
Positions read_reverse(RegionSetUp& setup, bool forward_reversed) {
    const Positions p{setup.bounds.reverse_from.value(), setup.bounds.reverse_to.value()};
    if (p.reversed()) {
        setup.messages.push_back(warning(kReverseOrder));
        clear_reverse(setup, false);
    }
    // A reverse pair with equal positions is neither reversed nor in order, so it is kept even
    // when the forward pair was reversed.
    if (p.from < p.to && forward_reversed) clear_reverse(setup, false);
    return p;
}

// Whether the formula reads concentrations that are to be given (Bolton-McCarthy-Rychlik
// fixes its primer at the default first).
bool opens_form(TReactionConditions& conditions) {
    // This changes `conditions`: Bolton-McCarthy-Rychlik gets the default primer concentration
    // here, before any salt is read, so callers must use the returned conditions.
    switch (conditions.formula) {
        case TTmFormula::BoltonMcCarthyRychlik:
            conditions.primer_millimolar = kDefaultPrimerMillimolar;
            return true;
        case TTmFormula::WetmurSninsky:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<UserMessage> refusal_of_text_without_bases(std::string_view text) {
    // `holds_no_bases` decides this, and a text with even one base passes with no message.
    if (!holds_no_bases(text)) return std::nullopt;
    return warning(kNoBases);
}

namespace {

// "The text holds 1,449 characters that no nucleotide code uses (E, L, O): it may not be
// a DNA sequence.", or nothing.
std::optional<std::string> foreign_text(std::string_view text) {
    // Worked case: a count of 1 with first letters {E} gives "The text holds 1 character that no
    // nucleotide code uses (E): it may not be a DNA sequence.". When no letters are listed, the
    // brackets are left out. A count of 0 means nothing is said.
    const ForeignLetters foreign = foreign_letters(text);
    if (foreign.count == 0) return std::nullopt;
    std::string listed;
    for (const char letter : foreign.first)
        listed += (listed.empty() ? "" : ", ") + std::string(1, letter);
    return "The text holds " + with_thousands(foreign.count) +
           (foreign.count == 1 ? " character" : " characters") + " that no nucleotide code uses" +
           (listed.empty() ? "" : " (" + listed + ")") + ": it may not be a DNA sequence.";
}

}  // namespace

// The same sentence ends as a question for a window that waits for an answer.
std::optional<UserMessage> foreign_text_question(std::string_view text) {
    const auto said = foreign_text(text);
    if (!said) return std::nullopt;
    return warning(*said + " Design primers on its A, C, G and T all the same?");
}

// The same sentence ends as a statement for a caller that cannot be asked.
std::optional<UserMessage> foreign_text_warning(std::string_view text) {
    const auto said = foreign_text(text);
    if (!said) return std::nullopt;
    return warning(*said + " Its A, C, G and T are designed on all the same.");
}

// The plant selective and mammal selective variants take an empty box for an unset
// region; the others a box holding one blank. The conversion gate is the other way round
// for the mammal selective variant only.
bool region_unset(V variant, const RegionBounds& bounds) {
    // For example, a box holding one blank counts as unset under the plant selective variant only
    // if the variant is not one of these two, and under any other variant it does.
    const bool empty_means_unset = variant == V::PlantSelective || variant == V::MammalSelective;
    return any_box(
        bounds, [&](const TypedInteger& box) { return box.holds(empty_means_unset ? "" : " "); });
}

bool region_blocks_conversion(V variant, const RegionBounds& bounds) {
    // Under the plant selective variant, an empty box is unset but does not block conversion,
    // while a box of one blank blocks conversion but is not unset.
    return any_box(bounds, [&](const TypedInteger& box) {
        return box.holds(variant == V::MammalSelective ? "" : " ");
    });
}

UserMessage unset_region_error() {
    return {MessageKind::Error, std::string(kUnsetRegion)};
}

PastedSequence convert_pasted_text(std::string_view text, TDesignVariant variant,
                                   const std::vector<std::size_t>* gaps) {
    // Given gaps replace the ones that cleaning found. `removed` is read before `cleaned` is moved
    // into `prepare_sequences`. The raw length of the text is passed along as well.
    CleanedText cleaned = clean_with_gaps(text);
    if (gaps) cleaned.gaps = *gaps;
    const std::size_t removed = cleaned.removed_letters;
    PastedSequence pasted{prepare_sequences(std::move(cleaned), variant, text.size()), {}};
    // Worked case: 3 removed letters give "3 letters other than A, C, G and T were removed; …",
    // and none gives no message.
    if (removed > 0) {
        pasted.messages.push_back(
            warning(std::to_string(removed) +
                    " letters other than A, C, G and T were removed; positions count the kept "
                    "bases only."));
    }
    return pasted;
}

RegionSetUp cut_search_regions(std::string_view converted, RegionBounds bounds) {
    RegionSetUp setup{std::move(bounds), {}, {}, {}};
    const Positions forward_at = read_forward(setup);
    // The forward side is cut and judged before the reverse side is read, since `read_reverse`
    // needs to know whether the forward pair was reversed.
    const std::string forward = cut_region(converted, forward_at.from, forward_at.to);
    if (forward.size() < kShortestRegion) {
        setup.messages.push_back(warning(kForwardLength));
        clear_forward(setup, true);
    } else {
        setup.forward_region = forward;
    }
    const Positions reverse_at = read_reverse(setup, forward_at.reversed());
    const std::string reverse = cut_region(converted, reverse_at.from, reverse_at.to);
    // A short reverse side also clears the forward region set just above, through `region_too`.
    if (reverse.size() < kShortestRegion) {
        setup.messages.push_back(warning(kReverseLength));
        clear_reverse(setup, true);
    }
    if (forward.size() < kShortestRegion && reverse.size() >= kShortestRegion) {
        setup.bounds.forward_to.clear();
    }
    // The reverse region is stored only when both sides are long enough, as the reverse complement
    // of the cut stretch. So either both regions are set or neither is.
    if (forward.size() >= kShortestRegion && reverse.size() >= kShortestRegion) {
        setup.reverse_region = Rev_compl(reverse);
    }
    return setup;
}

RegionSetUp check_region_numbers(RegionBounds bounds) {
    RegionSetUp setup{std::move(bounds), {}, {}, {}};
    const Positions forward_at = read_forward(setup);
    // The cast keeps a reversed pair's negative length signed. For example, from 50 to 20 gives
    // -30, which counts as too short, so that side gets both the order warning and the length
    // warning.
    if (forward_at.length() < static_cast<long>(kShortestRegion)) {
        setup.messages.push_back(warning(kForwardLength));
        clear_forward(setup, true);
    }
    const Positions reverse_at = read_reverse(setup, forward_at.reversed());
    if (reverse_at.length() < static_cast<long>(kShortestRegion)) {
        setup.messages.push_back(warning(kReverseLength));
        clear_reverse(setup, true);
    }
    return setup;
}

std::optional<std::string_view> formula_caution(TTmFormula formula) {
    // Only Wallace-Ikatura has a caution. Every other formula, None included, gets nothing.
    if (formula != TTmFormula::WallaceIkatura) return std::nullopt;
    return "Formula by Wallace and Ikatura is frequently used for hybridization probes. The "
           "calculated melting temperature of oligos can be different from real temperature!";
}

ConditionsSetUp set_up_conditions(const DesignConditions& wanted) {
    ConditionsSetUp setup;
    // The caution comes before any concentration message.
    if (const auto caution = formula_caution(wanted.formula)) {
        setup.messages.push_back(warning(*caution));
    }
    TReactionConditions& conditions = setup.conditions;
    conditions.formula = wanted.formula;
    conditions.nearest_neighbor = wanted.nearest_neighbor;
    // Salt is read for both formulas that open the form. Primer is read only for Wetmur-Sninsky,
    // since `opens_form` has already fixed it for Bolton-McCarthy-Rychlik. Any message that
    // `set_salt` or `set_primer` returns is kept in order.
    if (opens_form(conditions)) {
        const auto add = [&](const std::optional<UserMessage>& message) {
            if (message) setup.messages.push_back(*message);
        };
        add(set_salt(conditions, wanted.salt_molar));
        if (conditions.formula == TTmFormula::WetmurSninsky) {
            add(set_primer(conditions, wanted.primer_millimolar));
        }
        conditions.confirmed = true;
        return setup;
    }
    // Formulas that read no concentrations, such as nearest-neighbour or Wallace-Ikatura, also get
    // the defaults, but without the notice.
    if (wanted.formula == TTmFormula::None) setup.messages.push_back(no_formula_notice());
    set_default_conditions(conditions);
    return setup;
}

UserMessage no_formula_notice() {
    return {MessageKind::Information, std::string(kNoFormulaNotice)};
}

void append_strand_line(DesignStrand strand, Reports& reports) {
    // The two lines go into both reports, and they must be added before `start_run` writes the
    // heading.
    if (strand == DesignStrand::Top) return;
    reports.both("BOTTOM STRAND: THE REVERSE COMPLEMENT OF THE SEQUENCE");
    reports.both("");
}

// Worked cases when both concentrations are unset: Wetmur-Sninsky waits with `goes_on` false.
// Bolton-McCarthy-Rychlik waits too, yet `goes_on` is true, because `opens_form` has just set its
// primer. No formula gets defaults, so it goes on. Conditions that already hold a concentration
// are passed through unchanged. `quiet_start` silences only the notices.
RunStart start_run(TDesignVariant variant, const TDesignSettings& settings,
                   TReactionConditions conditions, Reports& reports) {
    RunStart start;
    append_run_heading(variant, reports);
    if (!conditions.salt_molar && !conditions.primer_millimolar) {
        conditions.confirmed = false;
        if (opens_form(conditions)) {
            start.waits_for_concentrations = true;
        } else {
            if (conditions.formula == TTmFormula::None && !settings.quiet_start) {
                start.messages.push_back(no_formula_notice());
            }
            set_default_conditions(conditions);
        }
    }
    start.goes_on = conditions.primer_millimolar.has_value();
    if (start.goes_on && !settings.quiet_start) {
        start.messages.push_back({MessageKind::Information, std::string(kPatienceNotice)});
    }
    start.conditions = conditions;
    return start;
}

}  // namespace cytomarin

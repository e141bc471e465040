/*
 * Builds command-line options from the engine's choice descriptions and turns what was parsed into
 * engine settings. Numbers are kept in optionals, so an unset value falls back to the choice's
 * default. Ranges are kept as raw "MIN:MAX" text and are only read when ranges(), rules() or
 * conditions() is called, after parsing. Those calls throw CLI::ValidationError on bad text.
 * check_reaction_options then rejects reaction values that nothing in the command would use.
 */
#include "cli/choice_options.h"

#include <cmath>

#include "engine/panel/adapter_tails.h"

namespace cytomarin::cli {

// For example, ("Tm", "°C") gives "Tm (°C)", and an empty unit leaves just the meaning.
std::string described(std::string_view meaning, std::string_view unit) {
    return std::string(meaning) + (unit.empty() ? "" : " (" + std::string(unit) + ")");
}

std::string described(const NumberChoice& choice) {
    return described(choice.meaning, choice.unit);
}

// The check accepts when read_adapter_tails reads the text; otherwise its message is tails_fault's
// text. capture_default_str puts the bound string's current value into the help.
CLI::Option* add_tails_option(CLI::App& command, std::string& value) {
    return command
        .add_option("--tails", value,
                    "5' overhangs of the ordered oligos: illumina, none, or FWD,REV in "
                    "nucleotide letters")
        ->check(
            [](const std::string& text) {
                return read_adapter_tails(text) ? std::string() : tails_fault(text);
            },
            "TAILS")
        ->capture_default_str();
}

CLI::Option* add_fill_option(CLI::App& command, std::string& value) {
    return add_choice(command, "--fill", value, kFillChoices,
                      "the order sheet's wells: rows (A1, A2, ...) or columns (A1, B1, ...)");
}

// A choice with an upper bound gets CLI11's inclusive range. Otherwise only the lower bound is
// checked: text that does not read as a number is turned down too. For example, with least 0, "-1"
// gives "'-1' is below 0".
CLI::Validator bounds_of(const NumberChoice& choice) {
    if (choice.most != kUnbounded) return CLI::Range(choice.least, choice.most);
    const std::string least = format_general(choice.least);
    return CLI::Validator(
        [least, bound = choice.least](const std::string& text) {
            double number = 0;
            const bool read = CLI::detail::lexical_cast(text, number);
            return read && number >= bound ? std::string() : "'" + text + "' is below " + least;
        },
        "at least " + least);
}

CLI::Option* add_number(CLI::App& command, const NumberChoice& choice,
                        std::optional<double>& value) {
    // A default equal to kUnbounded means the limit is off, and the help says so instead of
    // printing the number.
    return command.add_option(option_name(choice), value, described(choice))
        ->check(bounds_of(choice))
        ->default_str(choice.default_value == kUnbounded ? "off"
                                                         : format_general(choice.default_value));
}

CLI::Option* add_range(CLI::App& command, const RangeChoice& choice,
                       std::optional<std::string>& text) {
    // No check is attached here: the text is read later by range_of, so bad input fails when the
    // command reads it, not during parsing.
    return command.add_option(option_name(choice), text, described(choice.meaning, choice.unit))
        ->type_name("MIN:MAX")
        ->default_str(format_general(choice.default_from) + ":" +
                      format_general(choice.default_to));
}

// With no text, the choice's defaults are returned. Otherwise the text is split at the first
// colon, so "40:60" gives {40, 60}, while "40" or "a:60" throws a ValidationError naming the
// option.
std::pair<double, double> range_of(const RangeChoice& choice,
                                   const std::optional<std::string>& text) {
    if (!text) return {choice.default_from, choice.default_to};
    const auto colon = text->find(':');
    double from = 0;
    double to = 0;
    if (colon == std::string::npos || !CLI::detail::lexical_cast(text->substr(0, colon), from) ||
        !CLI::detail::lexical_cast(text->substr(colon + 1), to)) {
        throw CLI::ValidationError(option_name(choice),
                                   "a range is written MIN:MAX, not '" + *text + "'");
    }
    return {from, to};
}

namespace {

// A range of lengths: whole bases.
std::pair<int, int> whole_bases(const RangeChoice& choice, const std::optional<std::string>& text,
                                std::string_view what) {
    // Rejects fractions such as "80.5:200", and any magnitude above 1e9. The 1e9 limit keeps the
    // cast to int within int's range.
    const auto [shortest, longest] = range_of(choice, text);
    if (std::trunc(shortest) != shortest || std::trunc(longest) != longest ||
        std::fabs(shortest) > 1e9 || std::fabs(longest) > 1e9) {
        throw CLI::ValidationError(
            option_name(choice),
            std::string(what) + " lengths are whole bases, not '" + *text + "'");
    }
    return {static_cast<int>(shortest), static_cast<int>(longest)};
}

}  // namespace

PairRanges RangeOptions::ranges() const {
    const auto [shortest, longest] = whole_bases(kAmpliconChoice, amplicon, "amplicon");
    const auto [lowest, highest] = range_of(kTmRangeChoice, tm);
    // The amplicon must be whole bases, the Tm range can be any numbers, and an unset Tm
    // difference takes its default.
    return {shortest, longest, lowest, highest,
            max_tm_difference.value_or(kMaxTmDifferenceChoice.default_value)};
}

// Without --probe, giving a probe length or Tm gap is an error rather than being ignored. With
// --probe, both ranges are read, each falling back to its defaults.
std::optional<ProbeRules> ProbeOptions::rules() const {
    if (!probe) {
        if (length || tm_gap) {
            throw CLI::ValidationError(option_name(kProbeLengthChoice) + " and " +
                                       option_name(kProbeTmGapChoice) + " need --probe");
        }
        return std::nullopt;
    }
    const auto [shortest, longest] = whole_bases(kProbeLengthChoice, length, "probe");
    const auto [least, most] = range_of(kProbeTmGapChoice, tm_gap);
    return ProbeRules{shortest, longest, least, most};
}

void add_probe_options(CLI::App& command, ProbeOptions& options) {
    command.add_flag("--probe", options.probe,
                     "a hydrolysis probe for each pair over CG sites read as methylated; a pair "
                     "without one is turned down (needs --formula nearest-neighbor)");
    add_range(command, kProbeLengthChoice, options.length);
    add_range(command, kProbeTmGapChoice, options.tm_gap);
}

void add_range_options(CLI::App& command, RangeOptions& options) {
    add_range(command, kAmpliconChoice, options.amplicon);
    add_range(command, kTmRangeChoice, options.tm);
    add_number(command, kMaxTmDifferenceChoice, options.max_tm_difference);
}

// True as soon as any one of the five was given on the command line.
bool ReactionOptions::any_given() const {
    return monovalent || magnesium || dntp || oligo || salt_correction;
}

// Unset values take their defaults. The salt-correction name is looked up and dereferenced
// directly, relying on the IsMember check added in add_reaction_options to admit only names that
// are present.
NearestNeighborConditions ReactionOptions::conditions() const {
    return {monovalent.value_or(kMonovalentChoice.default_value),
            magnesium.value_or(kMagnesiumChoice.default_value),
            dntp.value_or(kDntpChoice.default_value), oligo.value_or(kOligoChoice.default_value),
            salt_correction ? *kSaltCorrectionChoices.find(*salt_correction)
                            : kSaltCorrectionChoices.default_value};
}

void add_reaction_options(CLI::App& command, ReactionOptions& options) {
    add_number(command, kMonovalentChoice, options.monovalent);
    add_number(command, kMagnesiumChoice, options.magnesium);
    add_number(command, kDntpChoice, options.dntp);
    add_number(command, kOligoChoice, options.oligo);
    command
        .add_option("--salt-correction", options.salt_correction,
                    listed(kSaltCorrectionChoices.names()) +
                        " (SantaLucia 1998 with Mg2+ as monovalent equivalents, or Owczarzy 2008)")
        ->check(CLI::IsMember(kSaltCorrectionChoices.names()))
        ->default_str(std::string(kSaltCorrectionChoices.default_name()));
}

StructureLimits StructureOptions::limits() const {
    return {max_hairpin_tm, max_dimer_tm};
}

void add_structure_options(CLI::App& command, StructureOptions& options) {
    add_number(command, kMaxHairpinTmChoice, options.max_hairpin_tm);
    add_number(command, kMaxDimerTmChoice, options.max_dimer_tm);
}

// Passes when no reaction option was given, when the formula is nearest-neighbour, or when
// structure limits are given and any() holds for them. Otherwise the error lists what would use
// the values: only the formula when the command has no structure options, or the formula and both
// limit options when it has them.
void check_reaction_options(const ReactionOptions& options, TTmFormula formula,
                            const std::optional<StructureLimits>& limits) {
    if (!options.any_given() || formula == TTmFormula::NearestNeighbor ||
        (limits && limits->any())) {
        return;
    }
    const std::string nearest_neighbor =
        "--formula " + std::string(kFormulaChoices.name_of(TTmFormula::NearestNeighbor));
    throw CLI::ValidationError(
        "--monovalent, --magnesium, --dntp, --oligo and --salt-correction need " +
        (limits ? listed({nearest_neighbor, option_name(kMaxHairpinTmChoice),
                          option_name(kMaxDimerTmChoice)})
                : nearest_neighbor));
}

}  // namespace cytomarin::cli

#include "cli/choice_options.h"

namespace cytomarin::cli {

std::string described(const NumberChoice& choice) {
    return std::string(choice.meaning) +
           (choice.unit.empty() ? "" : " (" + std::string(choice.unit) + ")");
}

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
    return command.add_option(option_name(choice), value, described(choice))
        ->check(bounds_of(choice))
        ->default_str(format_general(choice.default_value));
}

bool ReactionOptions::any_given() const {
    return monovalent || magnesium || dntp || oligo || salt_correction;
}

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

void check_reaction_options(const ReactionOptions& options, TTmFormula formula) {
    if (options.any_given() && formula != TTmFormula::NearestNeighbor) {
        throw CLI::ValidationError(
            "--monovalent, --magnesium, --dntp, --oligo and --salt-correction need --formula " +
            std::string(kFormulaChoices.name_of(TTmFormula::NearestNeighbor)));
    }
}

}  // namespace cytomarin::cli

/*
 * Turns the form's choice of salt and primer concentration into values on the reaction conditions,
 * collecting the messages to show. confirm_conditions applies the salt, then the primer. An
 * ActionError raised while applying a typed text stops it with an error message, keeps whatever
 * was already set and leaves the conditions unconfirmed.
 */
#include "engine/thermo/conditions_choice.h"

#include <string_view>

#include "engine/action_error.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"

namespace cytomarin {
namespace {

constexpr std::string_view kNoSaltMessage =
    "You did not choose any concentration of salt, so Csalt is equal to concentration of salts "
    "in 10x TrueStart Taq Buffer made by Fermentas.";
// The message names the value that is set; it used to name 0.000 1 mM and cite a paper
// for it while 0.000 8 mM was used.
constexpr std::string_view kNoPrimerMessage =
    "You did not choose any concentration of primer per one PCR reaction, so Cprimer is equal "
    "0.000 8 mM.";

// A concentration typed in mM, as mol/L: handed on as decimal text like every number.
double typed_millimolar_as_molar(const std::string& text) {
    // A concentration typed in mM becomes mol/L for the formula, so 50 becomes 0.05.
    return round_through_text(parse_concentration(text) / 1000);
}

void apply_salt(TReactionConditions& conditions, const ChosenConcentration& salt,
                std::vector<UserMessage>& messages) {
    const bool wetmur = conditions.formula == TTmFormula::WetmurSninsky;
    // Only Wetmur-Sninsky and Bolton-McCarthy-Rychlik read salt; other formulas keep their salt
    // and get no message.
    if (!wetmur && conditions.formula != TTmFormula::BoltonMcCarthyRychlik) return;
    const double buffer = wetmur ? kBufferSaltMolar : kBmrBufferSaltMolar;
    switch (salt.kind) {
        case ChosenConcentration::Kind::NotChosen:
            // Bolton-McCarthy-Rychlik's message has no final point.
            messages.push_back(
                {MessageKind::Plain,
                 std::string(wetmur ? kNoSaltMessage
                                    : kNoSaltMessage.substr(0, kNoSaltMessage.size() - 1))});
            conditions.salt_molar = buffer;
            break;
        // A listed salt is set to the formula's buffer salt, with no message.
        case ChosenConcentration::Kind::Listed:
            conditions.salt_molar = buffer;
            break;
        case ChosenConcentration::Kind::Typed:
            conditions.salt_molar = typed_millimolar_as_molar(salt.typed);
            break;
    }
}

void apply_primer(TReactionConditions& conditions, const ChosenConcentration& primer,
                  std::vector<UserMessage>& messages) {
    switch (primer.kind) {
        case ChosenConcentration::Kind::NotChosen:
            messages.push_back({MessageKind::Plain, std::string(kNoPrimerMessage)});
            conditions.primer_millimolar = kDefaultPrimerMillimolar;
            break;
        case ChosenConcentration::Kind::Listed:
            // Item 1 is the low concentration; any other item gives the default.
            conditions.primer_millimolar =
                primer.item == 1 ? kLowPrimerMillimolar : kDefaultPrimerMillimolar;
            break;
        case ChosenConcentration::Kind::Typed:
            // Already in mmol/L: taken as typed.
            conditions.primer_millimolar = round_through_text(parse_concentration(primer.typed));
            break;
    }
}

}  // namespace

ConditionsConfirmation confirm_conditions(TReactionConditions& conditions,
                                          const ChosenConcentration& salt,
                                          const ChosenConcentration& primer) {
    ConditionsConfirmation result;
    // Applying salt before primer keeps the messages in that order, so an error from the primer
    // text follows any salt message.
    try {
        apply_salt(conditions, salt, result.messages);
        apply_primer(conditions, primer, result.messages);
    } catch (const ActionError& error) {
        result.messages.push_back({MessageKind::Error, error.what()});
        return result;
    }
    // Reached only when both steps succeeded.
    conditions.confirmed = true;
    result.confirmed = true;
    return result;
}

}  // namespace cytomarin

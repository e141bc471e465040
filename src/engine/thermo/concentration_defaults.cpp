#include "engine/thermo/concentration_defaults.h"

#include <string>
#include <string_view>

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

}  // namespace

std::optional<UserMessage> set_salt(TReactionConditions& conditions,
                                    std::optional<double> salt_molar) {
    const bool wetmur = conditions.formula == TTmFormula::WetmurSninsky;
    if (!wetmur && conditions.formula != TTmFormula::BoltonMcCarthyRychlik) return std::nullopt;
    if (salt_molar) {
        conditions.salt_molar = *salt_molar;
        return std::nullopt;
    }
    conditions.salt_molar = wetmur ? kBufferSaltMolar : kBmrBufferSaltMolar;
    // Bolton-McCarthy-Rychlik's message has no final point.
    return UserMessage{
        MessageKind::Plain,
        std::string(wetmur ? kNoSaltMessage : kNoSaltMessage.substr(0, kNoSaltMessage.size() - 1))};
}

std::optional<UserMessage> set_primer(TReactionConditions& conditions,
                                      std::optional<double> primer_millimolar) {
    if (primer_millimolar) {
        conditions.primer_millimolar = *primer_millimolar;
        return std::nullopt;
    }
    conditions.primer_millimolar = kDefaultPrimerMillimolar;
    return UserMessage{MessageKind::Plain, std::string(kNoPrimerMessage)};
}

}  // namespace cytomarin

#pragma once

#include <string>
#include <vector>

#include "engine/thermo/reaction_conditions.h"
#include "engine/user_message.h"

namespace cytomarin {

// A concentration as the reaction-conditions form takes it: not chosen (the default is
// set and a message says so), one of its listed values by place, or typed in mM.
struct ChosenConcentration {
    enum class Kind { NotChosen, Listed, Typed };
    Kind kind = Kind::NotChosen;
    int item = 0;       // Listed: salt 0 is the buffer; primer 0 the default, 1 the low one
    std::string typed;  // Typed: mM, as typed

    static ChosenConcentration listed(int item) { return {Kind::Listed, item, {}}; }
    static ChosenConcentration typed_mm(std::string text) {
        return {Kind::Typed, 0, std::move(text)};
    }
};

struct ConditionsConfirmation {
    std::vector<UserMessage> messages;  // in the order they are shown
    // False when a typed value is no number: the last message says so, and the salt set
    // before it stays.
    bool confirmed = false;
};

// Applies the salt of the conditions' formula, then the primer, and confirms them.
ConditionsConfirmation confirm_conditions(TReactionConditions& conditions,
                                          const ChosenConcentration& salt,
                                          const ChosenConcentration& primer);

}  // namespace cytomarin

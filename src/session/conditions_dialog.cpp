#include "session/conditions_dialog.h"

#include "engine/thermo/conditions_choice.h"
#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

// What the form shows for one concentration: no selection, a listed item, or the item
// that takes a typed value.
ChosenConcentration chosen(const std::optional<int>& item, int typed_item,
                           const std::string& typed) {
    if (!item) return {};
    if (*item == typed_item) return ChosenConcentration::typed_mm(typed);
    return ChosenConcentration::listed(*item);
}

}  // namespace

ConditionsDialog::ConditionsDialog(TDesignVariant variant, TReactionConditions& conditions,
                                   Dialogs& dialogs)
    : variant_(variant), conditions_(conditions), dialogs_(dialogs) {}

std::string_view ConditionsDialog::caption() const {
    return variant_captions(variant_).conditions_caption;
}

std::string_view ConditionsDialog::bmr_salt_item_caption() const {
    return variant_captions(variant_).bmr_salt_item_caption;
}

void ConditionsDialog::open_for(TTmFormula formula) {
    if (formula == TTmFormula::BoltonMcCarthyRychlik) {
        salt_group = SaltGroup::BoltonMcCarthyRychlik;
        primer_item = 0;
        primer_group_visible = false;
    } else {
        salt_group = SaltGroup::WetmurSninsky;
        primer_group_visible = true;
    }
    visible = true;
}

void ConditionsDialog::Button1Click() {
    const bool bmr = conditions_.formula == TTmFormula::BoltonMcCarthyRychlik;
    if (bmr || conditions_.formula == TTmFormula::WetmurSninsky) {
        salt_group = bmr ? SaltGroup::BoltonMcCarthyRychlik : SaltGroup::WetmurSninsky;
    }
    const ChosenConcentration salt = bmr ? chosen(bmr_salt_item, 1, bmr_salt_text)
                                         : chosen(wetmur_salt_item, 1, wetmur_salt_text);
    const ConditionsConfirmation confirmation =
        confirm_conditions(conditions_, salt, chosen(primer_item, 2, primer_text));
    for (const UserMessage& message : confirmation.messages)
        dialogs_.show_message(message);
    // A value that is no number stops here: what was set stays, the dialog stays open.
    if (confirmation.confirmed) visible = false;
}

void ConditionsDialog::Button2Click() {
    reset();
    conditions_.salt_molar.reset();
    conditions_.primer_millimolar.reset();
}

void ConditionsDialog::Button3Click() {
    visible = false;
}

void ConditionsDialog::reset() {
    wetmur_salt_item.reset();
    bmr_salt_item.reset();
    primer_item.reset();
    wetmur_salt_text.clear();
    bmr_salt_text.clear();
    primer_text.clear();
}

}  // namespace cytomarin

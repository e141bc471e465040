#include "session/conditions_dialog.h"

#include "engine/action_error.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "session/design_window_texts.h"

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
    return round_through_text(parse_concentration(text) / 1000);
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

void ConditionsDialog::apply_salt() {
    if (conditions_.formula == TTmFormula::WetmurSninsky) {
        salt_group = SaltGroup::WetmurSninsky;
        if (!wetmur_salt_item) {
            dialogs_.show_message({MessageKind::Plain, std::string(kNoSaltMessage)});
            conditions_.salt_molar = kBufferSaltMolar;
        } else if (*wetmur_salt_item == 0) {
            conditions_.salt_molar = kBufferSaltMolar;
        } else {
            conditions_.salt_molar = typed_millimolar_as_molar(wetmur_salt_text);
        }
    } else if (conditions_.formula == TTmFormula::BoltonMcCarthyRychlik) {
        salt_group = SaltGroup::BoltonMcCarthyRychlik;
        if (!bmr_salt_item) {
            // This message has no final point.
            dialogs_.show_message({MessageKind::Plain, std::string(kNoSaltMessage.substr(
                                                           0, kNoSaltMessage.size() - 1))});
            conditions_.salt_molar = kBmrBufferSaltMolar;
        } else if (*bmr_salt_item == 0) {
            conditions_.salt_molar = kBmrBufferSaltMolar;
        } else {
            conditions_.salt_molar = typed_millimolar_as_molar(bmr_salt_text);
        }
    }
}

void ConditionsDialog::apply_primer() {
    if (!primer_item) {
        dialogs_.show_message({MessageKind::Plain, std::string(kNoPrimerMessage)});
        conditions_.primer_millimolar = kDefaultPrimerMillimolar;
    } else if (*primer_item == 0) {
        conditions_.primer_millimolar = kDefaultPrimerMillimolar;
    } else if (*primer_item == 1) {
        conditions_.primer_millimolar = kLowPrimerMillimolar;
    } else {
        // Already in mmol/L: taken as typed.
        conditions_.primer_millimolar = round_through_text(parse_concentration(primer_text));
    }
}

void ConditionsDialog::Button1Click() {
    // A value that is no number stops here: what was set stays, the dialog stays open.
    try {
        apply_salt();
        apply_primer();
    } catch (const ActionError& error) {
        dialogs_.show_message({MessageKind::Error, error.what()});
        return;
    }
    conditions_.confirmed = true;
    visible = false;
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

#include "session/conditions_dialog.h"

#include "engine/action_error.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "engine/thermo/concentration_defaults.h"
#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

// A concentration as the form holds it: no selection gives none (the default is set, and
// a message says so); the item that takes a typed value reads the text, in mM, when "OK"
// applies it; any other item is its listed value.
std::optional<double> chosen(const std::optional<int>& item, int typed_item,
                             const std::string& typed_mm, double listed, double mm_per_unit) {
    if (!item) return std::nullopt;
    if (*item != typed_item) return listed;
    return round_through_text(parse_concentration(typed_mm) / mm_per_unit);
}

void show(Dialogs& dialogs, const std::optional<UserMessage>& message) {
    if (message) dialogs.show_message(*message);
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
    reaction_group_visible = formula == TTmFormula::NearestNeighbor;
    if (reaction_group_visible) {
        const NearestNeighborConditions& now = conditions_.nearest_neighbor;
        const auto fill = [](std::string& text, double value) {
            if (text.empty()) text = format_general(value);
        };
        fill(monovalent_text, now.monovalent_mm);
        fill(magnesium_text, now.magnesium_mm);
        fill(dntp_text, now.dntp_mm);
        fill(oligo_text, now.oligo_nm);
        if (!salt_correction_item) salt_correction_item = static_cast<int>(now.correction);
        salt_group = SaltGroup::None;
        primer_group_visible = false;
    } else if (formula == TTmFormula::BoltonMcCarthyRychlik) {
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
    if (conditions_.formula == TTmFormula::NearestNeighbor) {
        apply_reaction();
        return;
    }
    const bool bmr = conditions_.formula == TTmFormula::BoltonMcCarthyRychlik;
    const bool reads_salt = bmr || conditions_.formula == TTmFormula::WetmurSninsky;
    if (reads_salt) salt_group = bmr ? SaltGroup::BoltonMcCarthyRychlik : SaltGroup::WetmurSninsky;
    // The salt is applied before the primer is read: a primer value that is no number
    // stops there, the salt set stays and the dialog stays open.
    try {
        if (reads_salt) {
            show(dialogs_, set_salt(conditions_, bmr ? chosen(bmr_salt_item, 1, bmr_salt_text,
                                                              kBmrBufferSaltMolar, 1000)
                                                     : chosen(wetmur_salt_item, 1, wetmur_salt_text,
                                                              kBufferSaltMolar, 1000)));
        }
        const double listed_primer =
            primer_item == 1 ? kLowPrimerMillimolar : kDefaultPrimerMillimolar;
        show(dialogs_,
             set_primer(conditions_, chosen(primer_item, 2, primer_text, listed_primer, 1)));
    } catch (const ActionError& error) {
        dialogs_.show_message({MessageKind::Error, error.what()});
        return;
    }
    conditions_.confirmed = true;
    visible = false;
}

// The four fields are read in their order; a field that is no number, or a reaction in
// which no duplex forms, is shown as an error and the dialog stays open.
void ConditionsDialog::apply_reaction() {
    const NearestNeighborConditions defaults;
    NearestNeighborConditions reaction;
    try {
        const auto read = [](const std::string& text, double fallback) {
            return parse_optional_concentration(text).value_or(fallback);
        };
        reaction = {
            read(monovalent_text, defaults.monovalent_mm),
            read(magnesium_text, defaults.magnesium_mm), read(dntp_text, defaults.dntp_mm),
            read(oligo_text, defaults.oligo_nm),
            salt_correction_item == 1 ? SaltCorrection::Owczarzy : SaltCorrection::SantaLucia};
    } catch (const ActionError& error) {
        dialogs_.show_message({MessageKind::Error, error.what()});
        return;
    }
    if (const std::string fault = conditions_fault(reaction); !fault.empty()) {
        dialogs_.show_message({MessageKind::Error, fault});
        return;
    }
    // The counting formulas' concentrations stay at their defaults: a run starts once a
    // primer concentration is set.
    set_default_conditions(conditions_);
    conditions_.nearest_neighbor = reaction;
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
    monovalent_text.clear();
    magnesium_text.clear();
    dntp_text.clear();
    oligo_text.clear();
    salt_correction_item.reset();
}

}  // namespace cytomarin

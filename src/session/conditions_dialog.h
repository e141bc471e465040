#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"
#include "session/dialogs.h"

namespace cytomarin {

// Which of the two salt groups the dialog offers: one per formula that reads salt.
enum class SaltGroup { WetmurSninsky, BoltonMcCarthyRychlik };

inline constexpr std::string_view kWetmurSaltCaption = "Csalt";
inline constexpr std::string_view kBmrSaltCaption = "C salt";
inline constexpr std::string_view kPrimerCaption = "Cprimer";
inline constexpr std::string_view kBufferItem = "10x TrueStart Taq Buffer_Fermentas";
inline constexpr std::string_view kWetmurSaltItem =
    "[K+] + [NH4+] + [Tris+] + 120*(([Mg2+] - [dNTPs])^0.5)  (mM)";
inline constexpr std::string_view kPrimerItems[] = {"0.000 8 mM", "0.000 2 mM", "different (mM)"};

// The reaction-conditions dialog of one design window (not modal): salt of the current
// formula and primer concentration, applied to the window's conditions by "OK".
class ConditionsDialog {
  public:
    ConditionsDialog(TDesignVariant variant, TReactionConditions& conditions, Dialogs& dialogs);

    std::string_view caption() const;
    // The second item of the "C salt" group, which differs between plants and mammals.
    std::string_view bmr_salt_item_caption() const;

    // What the dialog shows. Items are indexes into their group; nothing is no selection.
    bool visible = false;
    SaltGroup salt_group = SaltGroup::WetmurSninsky;
    std::optional<int> wetmur_salt_item;
    std::optional<int> bmr_salt_item;
    std::optional<int> primer_item;
    std::string wetmur_salt_text;  // mM, for the second salt item
    std::string bmr_salt_text;     // mM, for the second salt item
    std::string primer_text;       // mM, for "different (mM)"
    bool primer_group_visible = true;

    // Opened for a formula by the design window: the salt group of that formula; for
    // Bolton-McCarthy-Rychlik the primer is fixed at the default and its group hidden.
    void open_for(TTmFormula formula);

    void Button1Click();  // "OK": apply and close
    void Button2Click();  // "Clear": selections and fields, and both concentrations
    void Button3Click();  // "Close": nothing applied

    // Selections removed and fields emptied, as the window's resets do.
    void reset();

  private:
    TDesignVariant variant_;
    TReactionConditions& conditions_;
    Dialogs& dialogs_;
};

}  // namespace cytomarin

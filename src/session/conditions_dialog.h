#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"
#include "session/dialogs.h"

namespace cytomarin {

// Which of the two salt groups the dialog offers: one per formula that reads salt; none
// for the nearest-neighbour formula, whose reaction has a group of its own.
enum class SaltGroup { WetmurSninsky, BoltonMcCarthyRychlik, None };

inline constexpr std::string_view kWetmurSaltCaption = "Csalt";
inline constexpr std::string_view kBmrSaltCaption = "C salt";
inline constexpr std::string_view kPrimerCaption = "Cprimer";
inline constexpr std::string_view kBufferItem = "10x TrueStart Taq Buffer_Fermentas";
inline constexpr std::string_view kWetmurSaltItem =
    "[K+] + [NH4+] + [Tris+] + 120*(([Mg2+] - [dNTPs])^0.5)  (mM)";
inline constexpr std::string_view kPrimerItems[] = {"0.000 8 mM", "0.000 2 mM", "different (mM)"};
inline constexpr std::string_view kReactionCaption = "PCR reaction (nearest neighbour)";
inline constexpr std::string_view kReactionFields[] = {"Na+ + K+ (mM)", "Mg2+ (mM)", "dNTP (mM)",
                                                       "each primer (nM)"};
inline constexpr std::string_view kSaltCorrectionItems[] = {"SantaLucia 1998", "Owczarzy 2008"};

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
    // The nearest-neighbour formula's reaction as typed (mM, mM, mM, nM; an empty field is
    // its default) and its salt correction.
    bool reaction_group_visible = false;
    std::string monovalent_text;
    std::string magnesium_text;
    std::string dntp_text;
    std::string oligo_text;
    std::optional<int> salt_correction_item;

    // Opened for a formula by the design window: the salt group of that formula; for
    // Bolton-McCarthy-Rychlik the primer is fixed at the default and its group hidden; for
    // the nearest-neighbour formula the reaction alone, its fields showing what applies.
    void open_for(TTmFormula formula);

    void Button1Click();  // "OK": apply and close
    void Button2Click();  // "Clear": selections and fields, and both concentrations
    void Button3Click();  // "Close": nothing applied

    // Selections removed and fields emptied, as the window's resets do.
    void reset();

  private:
    void apply_reaction();

    TDesignVariant variant_;
    TReactionConditions& conditions_;
    Dialogs& dialogs_;
};

}  // namespace cytomarin

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cytomarin {

// One design engine serves four variants: a methylation model (plants: CG, CHG and CHH
// cytosines may be methylated; mammals: CG only) times a selectivity (selective primers
// prefer the converted template, non-selective ones bind all templates alike).
enum class TDesignVariant {
    PlantSelective,
    PlantNonSelective,
    MammalSelective,
    MammalNonSelective
};

inline constexpr std::array<TDesignVariant, 4> kAllVariants = {
    TDesignVariant::PlantSelective, TDesignVariant::PlantNonSelective,
    TDesignVariant::MammalSelective, TDesignVariant::MammalNonSelective};

enum class MethylationModel { Plant, Mammal };
enum class Selectivity { Selective, NonSelective };

// Everything that differs between the four design windows and is not a rule of its own.
struct VariantConstants {
    TDesignVariant variant;
    std::string_view cli_name;
    std::string_view window_name;  // object name of the design window
    std::string_view window_caption;
    std::string_view report_heading;
    std::string_view conditions_name;  // object name of its conditions dialog
    std::string_view conditions_caption;
    MethylationModel model;
    Selectivity selectivity;
    // Bases that decide the context of a site's last cytosines: read after a forward
    // site, before a reverse one.
    int context_bases;
    // Items of the "Temperature" group; the mammal windows lack "Chan_Hen_Jac".
    int formulas_offered;
    std::string_view length_group_caption;
    std::string_view pairing_limit_caption;
    std::string_view bmr_salt_item_caption;  // second item of the "C salt" group
    // The most primer pairs a run keeps; later combinations are never tried.
    std::size_t pair_limit;
};

const VariantConstants& variant_constants(TDesignVariant variant);

bool is_selective(TDesignVariant variant);
bool is_plant(TDesignVariant variant);

std::optional<TDesignVariant> variant_from_cli_name(std::string_view name);

}  // namespace cytomarin

#pragma once

#include <array>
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

// Everything that differs between the four variants' designs and is not a rule of its own.
struct VariantConstants {
    TDesignVariant variant;
    std::string_view report_heading;  // the first line of every report
    MethylationModel model;
    Selectivity selectivity;
    // Bases that decide the context of a site's last cytosines: read after a forward
    // site, before a reverse one.
    int context_bases;
    // Tm formulas the variant offers; the mammal variants lack Chan-Hen-Jac.
    int formulas_offered;
    // The most primer pairs a run keeps; later combinations are never tried.
    std::size_t pair_limit;
};

const VariantConstants& variant_constants(TDesignVariant variant);

bool is_selective(TDesignVariant variant);
bool is_plant(TDesignVariant variant);

}  // namespace cytomarin

/*
 * Holds one row of constants per design variant and answers lookups by indexing that table with
 * the enum's value.
 */
#include "engine/setup/design_variant.h"

namespace cytomarin {
namespace {

// Rows must stay in the enum's declaration order, since variant_constants indexes by the
// enumerator's underlying value.
constexpr std::array<VariantConstants, 4> kVariants = {{
    {TDesignVariant::PlantSelective, "CG, CNG, CNN METHYLATION, SELECTIVE VARIANT",
     MethylationModel::Plant, Selectivity::Selective, 2, 4, 2000},
    {TDesignVariant::PlantNonSelective, "CG, CNG, CNN METHYLATION, NON-SELECTIVE VARIANT",
     MethylationModel::Plant, Selectivity::NonSelective, 2, 4, 1200},
    {TDesignVariant::MammalSelective, "CG METHYLATION ONLY, SELECTIVE VARIANT",
     MethylationModel::Mammal, Selectivity::Selective, 1, 3, 3000},
    {TDesignVariant::MammalNonSelective, "CG METHYLATION ONLY, NON-SELECTIVE VARIANT",
     MethylationModel::Mammal, Selectivity::NonSelective, 1, 3, 1200},
}};

}  // namespace

const VariantConstants& variant_constants(TDesignVariant variant) {
    // Example: MammalSelective has the value 2 and gets the third row, with a pair limit of 3000.
    return kVariants[static_cast<std::size_t>(variant)];
}

bool is_selective(TDesignVariant variant) {
    return variant_constants(variant).selectivity == Selectivity::Selective;
}

bool is_plant(TDesignVariant variant) {
    return variant_constants(variant).model == MethylationModel::Plant;
}

}  // namespace cytomarin

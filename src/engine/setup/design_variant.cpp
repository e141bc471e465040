#include "engine/setup/design_variant.h"

namespace cytomarin {
namespace {

constexpr std::string_view kPlantSaltItem = "[K+] + [NH4+] + [Na+] + [Tris+]  (mM)";
constexpr std::string_view kMammalSaltItem = "[K+] + [Na+] + [Tris] + [NH4+] (mM)";

constexpr std::array<VariantConstants, 4> kVariants = {{
    {TDesignVariant::PlantSelective, "plant-selective", "TForm1",
     "CG, CNG, CNN methylation_selective variant", "CG, CNG, CNN METHYLATION, SELECTIVE VARIANT",
     "TTm_data", "Tm_data", MethylationModel::Plant, Selectivity::Selective, 2, 4,
     "Optimal length of primers", "Limit for pairing ratio (%)", kPlantSaltItem, 2000},
    {TDesignVariant::PlantNonSelective, "plant-nonselective", "TForm1B",
     "CG, CNG, CNN methylation_non-selective variant",
     "CG, CNG, CNN METHYLATION, NON-SELECTIVE VARIANT", "TTm_dataB", "Tm_dataB",
     MethylationModel::Plant, Selectivity::NonSelective, 2, 4, "Length of primers",
     "Limit for pairing ratio (%)", kPlantSaltItem, 1200},
    {TDesignVariant::MammalSelective, "mammal-selective", "TForm1_sel_an",
     "CG methylation only_selective variant", "CG METHYLATION ONLY, SELECTIVE VARIANT",
     "TTm_data_An_sel", "Tm_data_An_sel", MethylationModel::Mammal, Selectivity::Selective, 1, 3,
     "Length of primers", "Limit for pairing ration (%)", kMammalSaltItem, 3000},
    {TDesignVariant::MammalNonSelective, "mammal-nonselective", "TForm1Ban",
     "CG methylation only _ non-selective variant", "CG METHYLATION ONLY, NON-SELECTIVE VARIANT",
     "TTm_dataBan", "Tm_dataBan", MethylationModel::Mammal, Selectivity::NonSelective, 1, 3,
     "Length of primers", "Limit for pairing ratio (%)", kMammalSaltItem, 1200},
}};

}  // namespace

const VariantConstants& variant_constants(TDesignVariant variant) {
    return kVariants[static_cast<std::size_t>(variant)];
}

bool is_selective(TDesignVariant variant) {
    return variant_constants(variant).selectivity == Selectivity::Selective;
}

bool is_plant(TDesignVariant variant) {
    return variant_constants(variant).model == MethylationModel::Plant;
}

std::optional<TDesignVariant> variant_from_cli_name(std::string_view name) {
    for (const auto& constants : kVariants) {
        if (constants.cli_name == name) return constants.variant;
    }
    return std::nullopt;
}

}  // namespace cytomarin

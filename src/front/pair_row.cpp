/*
 * Builds the JSON row of one reported pair. The fixed columns come first, in the order listed.
 * Optional groups are appended only when the pair carries them: Tm ranges, structure energies,
 * probe, MSP set and SNPs. Tms are rounded through their text form, and genome-only fields become
 * null outside genome mode.
 */
#include "front/pair_row.h"

#include "engine/setup/batch_records.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"

namespace cytomarin::front {

nlohmann::ordered_json pair_row(std::size_t record, std::string_view header,
                                const ReportedPair& pair) {
    header = header_name(header);
    const PairPlacement& at = pair.placement;
    const PairLocation& on = pair.location;
    // Genome mode is told by a non-empty chromosome name; otherwise in_genome turns the chrom and
    // both genome ends into null.
    const bool genome = !on.chrom.empty();
    const auto in_genome = [&](auto value) {
        return genome ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
    };
    // ordered_json keeps this listing order, which is the column order of the row.
    nlohmann::ordered_json row = {
        {"record", record},
        {"header", cp1252_to_utf8(header)},
        {"block", pair.block},
        {"forward", pair.forward},
        {"reverse", pair.reverse},
        {"forward_length", pair.forward_length},
        {"reverse_length", pair.reverse_length},
        {"tm_forward", round_through_text(pair.tm_forward)},
        {"tm_reverse", round_through_text(pair.tm_reverse)},
        {"forward_from", at.forward_from},
        {"forward_to", at.forward_to},
        {"reverse_from", at.reverse_from},
        {"reverse_to", at.reverse_to},
        {"amplicon_length", at.amplicon},
        {"strand", std::string(1, strand_sign(pair.strand))},
        {"chrom", in_genome(on.chrom)},
        {"genome_start", in_genome(on.amplicon.start)},
        {"genome_end", in_genome(on.amplicon.end)},
        {"cg", pair.sites.cg},
        {"chg", pair.sites.chg},
        {"chh", pair.sites.chh},
        {"products",
         pair.products ? nlohmann::ordered_json(*pair.products) : nlohmann::ordered_json()}};
    // Both ranges must be present; a row never gets the forward range alone.
    if (pair.tm_forward_range && pair.tm_reverse_range) {
        row["tm_forward_low"] = round_through_text(pair.tm_forward_range->low);
        row["tm_forward_high"] = round_through_text(pair.tm_forward_range->high);
        row["tm_reverse_low"] = round_through_text(pair.tm_reverse_range->low);
        row["tm_reverse_high"] = round_through_text(pair.tm_reverse_range->high);
    }
    if (pair.structures) {
        // An absent energy becomes null while the key stays, so every row with structures has all
        // three keys.
        const auto energy = [](const std::optional<double>& dg) {
            return dg ? nlohmann::ordered_json(round_through_fixed(*dg, 2))
                      : nlohmann::ordered_json();
        };
        row["hairpin_dg"] = energy(pair.structures->hairpin_dg);
        row["dimer_dg"] = energy(pair.structures->dimer_dg);
        row["end_dimer_dg"] = energy(pair.structures->end_dimer_dg);
    }
    if (pair.probe) {
        row["probe"] = pair.probe->bases;
        row["probe_start"] = pair.probe->start;
        row["probe_tm"] = round_through_text(pair.probe->tm);
    }
    // assay names which pair of the set this is; set gives the set's number.
    if (pair.msp) {
        row["assay"] = msp_form_name(pair.msp->form);
        row["set"] = pair.msp->set;
    }
    if (pair.snps) {
        row["snps_forward"] = pair.snps->forward;
        row["snps_reverse"] = pair.snps->reverse;
        row["snp_sites"] = pair.snps->sites;
    }
    return row;
}

}  // namespace cytomarin::front

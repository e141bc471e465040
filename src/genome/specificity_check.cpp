/*
 * Builds a pair check whose lookups run bowtie: the rules are checked first, then the converted
 * genome is opened once and shared with the lookup function the check calls.
 */
#include "genome/specificity_check.h"

#include "genome/site_search.h"

namespace cytomarin {

std::unique_ptr<BulkPairCheck> make_specificity_check(
    const std::filesystem::path& directory, const SpecificityRules& rules, std::size_t jobs,
    const std::optional<std::filesystem::path>& reference) {
    check_rules(rules);
    // Shared ownership keeps the search alive inside the lambda after this function returns.
    auto search = std::make_shared<const ConvertedGenomeSearch>(directory, rules.mismatches, jobs);
    if (reference) check_made_from(search->manifest(), directory, *reference);
    return std::make_unique<BulkPairCheck>(
        [search](const std::vector<std::string>& forms) { return search->find(forms); }, rules,
        jobs, kRecordsPerLookup);
}

}  // namespace cytomarin

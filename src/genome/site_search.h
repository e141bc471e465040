#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/specificity/binding_sites.h"
#include "genome/converted_genome.h"

namespace cytomarin {

// Finds where primers bind the converted genome that `cytomarin-cli index` prepared in a
// folder: bowtie's end-to-end search with at most `mismatches` mismatches, which lists
// every site, on both converted strands and both orientations; sites with a mismatch
// among the primer's last three bases are left out.
class ConvertedGenomeSearch {
  public:
    // Sites listed per primer and strand; a primer with more is searched no further.
    static constexpr std::size_t kListedSites = 10000;

    // Refuses a folder that holds no finished converted genome; `mismatches` as the rules
    // allow them.
    ConvertedGenomeSearch(const std::filesystem::path& directory, int mismatches,
                          std::size_t threads);

    const GenomeManifest& manifest() const { return manifest_; }

    // The sites of each primer, given in its converted form, in the order given: one
    // bowtie run per strand, in a private temporary folder.
    std::vector<PrimerSites> find(const std::vector<std::string>& forms) const;

  private:
    std::filesystem::path directory_;
    GenomeManifest manifest_;
    std::string aligner_;
    int mismatches_;
    std::size_t threads_;
};

// Reads bowtie's hits (name, strand, sequence number, offset, mismatches; the read's name
// is its place in `forms`) into the sites of each form, on the strand given.
void read_bowtie_hits(std::string_view hits, const std::vector<std::string>& forms, bool bottom,
                      std::size_t listed, std::vector<PrimerSites>& sites);

}  // namespace cytomarin

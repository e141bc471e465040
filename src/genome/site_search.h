#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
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

// Reads bowtie's hits on one strand (name, strand, sequence number, offset, mismatches; the
// read's name is its place in `forms`) as they come into the sites of each form. The
// 3'-end rule drops a site before it is counted; a form with more than kCountedSites
// sites, or with kListedSites hits listed before that is known, keeps none.
void read_bowtie_hits(std::istream& hits, const std::vector<std::string>& forms, bool bottom,
                      std::vector<PrimerSites>& sites);

}  // namespace cytomarin

#include "genome/site_search.h"

#include <charconv>
#include <exception>
#include <fstream>
#include <future>

#include "engine/action_error.h"
#include "engine/specificity/specificity_rules.h"
#include "engine/text/text_file.h"
#include "genome/child_process.h"
#include "genome/private_folder.h"

namespace cytomarin {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void unreadable_hits() {
    throw ActionError("bowtie wrote a line this program cannot read");
}

std::size_t number_at(std::string_view field) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        unreadable_hits();
    }
    return value;
}

// Whether a mismatch list ("14:T>G,15:G>T", offsets from the read's 5' end) leaves the
// last three bases of a read of `length` paired.
bool end3_pairs(std::string_view mismatches, std::size_t length) {
    while (!mismatches.empty()) {
        const std::size_t comma = mismatches.find(',');
        const std::string_view one = mismatches.substr(0, comma);
        if (number_at(one.substr(0, one.find(':'))) + kExactEnd3 >= length) return false;
        if (comma == std::string_view::npos) break;
        mismatches.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

void read_bowtie_hits(std::istream& hits, const std::vector<std::string>& forms, bool bottom,
                      std::vector<PrimerSites>& sites) {
    using Overflow = PrimerSites::Overflow;
    std::vector<std::size_t> listed(forms.size(), 0);
    std::vector<std::size_t> accepted(forms.size(), 0);
    std::string text;
    while (std::getline(hits, text)) {
        std::string_view line = text;
        if (line.empty()) continue;
        std::string_view fields[5];
        for (std::size_t i = 0; i < 5; ++i) {
            const std::size_t tab = line.find('\t');
            fields[i] = line.substr(0, tab);
            line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
        }
        const std::size_t read = number_at(fields[0]);
        if (read >= forms.size()) unreadable_hits();
        PrimerSites& found = sites[read];
        if (!found.complete()) continue;
        // Sites of a primer that cannot all be known count nothing: keep none.
        if (++listed[read] > kListedSites) {
            found.overflow = Overflow::Listed;
            found.sites.clear();
            continue;
        }
        const std::size_t length = forms[read].size();
        if (!end3_pairs(fields[4], length)) continue;
        if (++accepted[read] > kCountedSites) {
            found.overflow = Overflow::Counted;
            found.sites.clear();
            continue;
        }
        BindingSite site;
        site.sequence = static_cast<std::uint32_t>(number_at(fields[2]));
        site.start = static_cast<std::uint32_t>(number_at(fields[3]));
        site.length = static_cast<std::uint16_t>(length);
        site.bottom = bottom;
        site.reverse = fields[1] == "-";
        found.sites.push_back(site);
    }
    if (hits.bad()) throw ActionError("cannot read bowtie's hits");
}

ConvertedGenomeSearch::ConvertedGenomeSearch(const fs::path& directory, int mismatches,
                                             std::size_t threads)
    : directory_(fs::absolute(directory)),
      manifest_(open_converted_genome(directory)),
      // The aligner itself rather than its wrapper script, whose start takes longer than a
      // search of a few hundred primers: the small-index one unless the index is large.
      aligner_(fs::exists(directory_ / "top.1.ebwtl") ? "bowtie-align-l" : "bowtie-align-s"),
      mismatches_(mismatches),
      threads_(std::max<std::size_t>(1, threads)) {}

std::vector<PrimerSites> ConvertedGenomeSearch::find(const std::vector<std::string>& forms) const {
    std::vector<PrimerSites> sites(forms.size());
    if (forms.empty()) return sites;
    const PrivateFolder folder;
    const fs::path reads = folder.path() / "primers.fa";
    {
        std::ofstream out(reads, std::ios::binary);
        for (std::size_t i = 0; i < forms.size(); ++i)
            out << '>' << i << '\n' << forms[i] << '\n';
        out.close();
        if (!out) throw ActionError("cannot write the primers to " + folder.path().string());
    }
    // Both strands searched at once: each run's start (mapping its index) overlaps the
    // other's search.
    const auto search = [&](bool bottom) {
        const std::string strand = bottom ? "bottom" : "top";
        const fs::path index = directory_ / strand;
        const fs::path log = folder.path() / (strand + ".log");
        // The index is named by an absolute path, never read as an option.
        const int status =
            run_program({aligner_, "--mm", "-f", "-v", std::to_string(mismatches_), "-k",
                         std::to_string(kListedSites + 1), "-p", std::to_string(threads_),
                         "--refidx", "--suppress", "5,6,7", "-x", index.string(), reads.string(),
                         (folder.path() / (strand + ".hits")).string()},
                        folder.path() / (strand + ".out"), log);
        if (status != 0) {
            std::string said = fs::exists(log) ? read_text_file(log) : std::string();
            if (said.size() > 400) said = said.substr(0, 400) + "...";
            throw ActionError(status == 127
                                  ? std::string("cannot run bowtie: is Debian's bowtie installed?")
                                  : "bowtie could not search '" + directory_.string() + "'" +
                                        (said.empty() ? std::string() : ": " + said));
        }
    };
    auto top = std::async(std::launch::async, search, false);
    std::exception_ptr failure;
    try {
        search(true);
    } catch (...) {
        failure = std::current_exception();
    }
    top.get();  // waited for in any case; its error comes first
    if (failure) std::rethrow_exception(failure);
    for (const bool bottom : {false, true}) {
        // Read as they come rather than whole: a primer may have many hits listed.
        const fs::path path = folder.path() / (bottom ? "bottom.hits" : "top.hits");
        std::ifstream hits(path, std::ios::binary);
        if (!hits) throw ActionError("cannot read bowtie's hits in " + path.string());
        read_bowtie_hits(hits, forms, bottom, sites);
    }
    return sites;
}

}  // namespace cytomarin

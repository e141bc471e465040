#include "genome/reference_genome.h"

#include <htslib/faidx.h>
#include <htslib/hts.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/action_error.h"

namespace cytomarin {
namespace {

// What went wrong, in words: htslib's own log is kept quiet, so the reason comes from the
// system or from what the file's first bytes say.
std::string why_unreadable(const std::filesystem::path& path, int error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::strerror(error != 0 ? error : ENOENT);
    unsigned char magic[16] = {};
    file.read(reinterpret_cast<char*>(magic), sizeof magic);
    // bgzip writes gzip blocks with an extra field "BC".
    const bool bgzf = magic[3] & 4 && magic[12] == 'B' && magic[13] == 'C';
    if (magic[0] == 0x1f && magic[1] == 0x8b && !bgzf) {
        return "a compressed reference must be compressed with bgzip (plain gzip cannot be "
               "read by position)";
    }
    if (magic[0] != '>' && magic[0] != 0x1f) return "not a FASTA file (it does not begin with '>')";
    // What faidx needs beyond a readable file.
    return std::string(error != 0 ? std::strerror(error) : "no index") +
           "; a FASTA reference needs lines of one length within each sequence, and an index "
           "beside it or a folder where one can be written";
}

}  // namespace

struct ReferenceGenome::Index {
    faidx_t* fai = nullptr;
    ~Index() {
        if (fai) fai_destroy(fai);
    }
};

ReferenceGenome::ReferenceGenome(const std::filesystem::path& path)
    : path_(path), index_(std::make_unique<Index>()) {
    hts_set_log_level(HTS_LOG_OFF);
    errno = 0;
    index_->fai = fai_load3(path.c_str(), nullptr, nullptr, FAI_CREATE);
    if (!index_->fai) {
        throw ActionError("cannot read the reference '" + path.string() +
                          "': " + why_unreadable(path, errno));
    }
}

ReferenceGenome::~ReferenceGenome() = default;

std::vector<ReferenceGenome::Sequence> ReferenceGenome::sequences() const {
    std::vector<Sequence> found;
    for (int i = 0; i < faidx_nseq(index_->fai); ++i) {
        const char* name = faidx_iseq(index_->fai, i);
        found.emplace_back(name, *length(name));
    }
    return found;
}

std::optional<std::size_t> ReferenceGenome::length(const std::string& chrom) const {
    if (!faidx_has_seq(index_->fai, chrom.c_str())) return std::nullopt;
    const int n = faidx_seq_len(index_->fai, chrom.c_str());
    if (n < 0) return std::nullopt;
    return static_cast<std::size_t>(n);
}

std::string ReferenceGenome::fetch(const std::string& chrom, std::size_t start,
                                   std::size_t end) const {
    if (end <= start) return {};
    hts_pos_t got = 0;
    char* bases = faidx_fetch_seq64(index_->fai, chrom.c_str(), static_cast<hts_pos_t>(start),
                                    static_cast<hts_pos_t>(end - 1), &got);
    if (!bases || got != static_cast<hts_pos_t>(end - start)) {
        std::free(bases);
        throw ActionError("cannot read " + chrom + ":" + std::to_string(start + 1) + "-" +
                          std::to_string(end) + " from the reference '" + path_.string() + "'");
    }
    std::string text(bases, static_cast<std::size_t>(got));
    std::free(bases);
    return text;
}

}  // namespace cytomarin

#include "genome/reference_genome.h"

#include <htslib/bgzf.h>
#include <htslib/faidx.h>
#include <htslib/hts.h>
#include <htslib/kstring.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/action_error.h"
#include "engine/targets/fasta_layout.h"

namespace cytomarin {
namespace {

// What keeps a FASTA file, plain or compressed, from being read by position; nothing when
// it can be, or when it cannot be read through.
std::optional<std::string> layout_fault(const std::filesystem::path& path) {
    BGZF* file = bgzf_open(path.c_str(), "r");
    if (!file) return std::nullopt;
    FastaLayoutCheck check;
    kstring_t line = KS_INITIALIZE;
    while (!check.fault() && bgzf_getline(file, '\n', &line) >= 0)
        check.add_line(std::string_view(line.s, line.l));
    ks_free(&line);
    bgzf_close(file);
    return check.fault();
}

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
    if (auto fault = layout_fault(path)) return *fault;
    // What faidx needs beyond a readable file.
    return std::string(error != 0 ? std::strerror(error) : "no index") +
           "; a FASTA reference needs lines of one length within each sequence, and an index "
           "beside it or a folder where one can be written";
}

// Whether a file beside the reference is there and was last written before it.
bool older_than(const std::filesystem::path& file, const std::filesystem::path& reference) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return false;
    const auto reference_written = std::filesystem::last_write_time(reference, error);
    return !error && written < reference_written;
}

// Makes the index of a reference under temporary names and moves it into place: designs
// run side by side (a workflow's jobs) may index one reference at once, and none may read
// an index another is still writing. Returns errno of a failure, or 0.
int build_index(const std::filesystem::path& path, const std::filesystem::path& fai,
                const std::filesystem::path& gzi) {
    const std::string own = "." + std::to_string(::getpid()) + ".part";
    const std::filesystem::path fai_part = fai.string() + own;
    const std::filesystem::path gzi_part = gzi.string() + own;
    std::error_code ignored;
    errno = 0;
    if (fai_build3(path.c_str(), fai_part.c_str(), gzi_part.c_str()) != 0) {
        const int error = errno;
        std::filesystem::remove(fai_part, ignored);
        std::filesystem::remove(gzi_part, ignored);
        return error != 0 ? error : EINVAL;
    }
    std::error_code moved;
    // The .gzi first: an index in place is taken as complete.
    if (std::filesystem::exists(gzi_part, ignored)) std::filesystem::rename(gzi_part, gzi, moved);
    if (!moved) std::filesystem::rename(fai_part, fai, moved);
    std::filesystem::remove(fai_part, ignored);
    std::filesystem::remove(gzi_part, ignored);
    return moved ? moved.value() : 0;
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
    const std::filesystem::path fai = path.string() + ".fai";
    const std::filesystem::path gzi = path.string() + ".gzi";
    std::error_code ignored;
    // An index older than its reference was made for an earlier file of that name (a
    // reference written again in place): read through it, the sequences would come out
    // cut short or shifted. It is made again, as a missing one is.
    const bool stale = older_than(fai, path) || older_than(gzi, path);
    const bool indexed = std::filesystem::exists(fai, ignored) && !stale;
    const bool gzi_there = std::filesystem::exists(gzi, ignored) && !stale;
    if (!indexed) {
        if (const int error = build_index(path, fai, gzi); error != 0) {
            if (stale) {
                throw ActionError("cannot read the reference '" + path.string() + "': its index '" +
                                  fai.string() +
                                  "' is older than the reference and cannot be made again "
                                  "there; remove it or index the reference again");
            }
            throw ActionError("cannot read the reference '" + path.string() +
                              "': " + why_unreadable(path, error));
        }
    }
    errno = 0;
    index_->fai = fai_load3(path.c_str(), fai.c_str(), gzi.c_str(), 0);
    if (!index_->fai) {
        throw ActionError("cannot read the reference '" + path.string() +
                          "': " + why_unreadable(path, errno));
    }
    // Making the index read the whole file once, and so may its check: an index that was
    // there is trusted. One made for a file it cannot serve goes again, so that the
    // next run says why too.
    if (indexed) return;
    if (const auto fault = layout_fault(path)) {
        std::filesystem::remove(fai, ignored);
        if (!gzi_there) std::filesystem::remove(gzi, ignored);
        throw ActionError("cannot read the reference '" + path.string() + "': " + *fault);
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

#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cytomarin {

// A reference genome in a FASTA file, plain or bgzip-compressed, read by random access:
// only the stretches asked for are read, never the whole genome. The index files (.fai,
// and .gzi for a compressed file) are made beside it when missing.
class ReferenceGenome {
  public:
    // A file that cannot be read or indexed stops the action with a message saying why.
    explicit ReferenceGenome(const std::filesystem::path& path);
    ~ReferenceGenome();
    ReferenceGenome(const ReferenceGenome&) = delete;
    ReferenceGenome& operator=(const ReferenceGenome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Its sequences in file order, each with its length.
    using Sequence = std::pair<std::string, std::size_t>;
    std::vector<Sequence> sequences() const;
    // The length of a sequence, or nothing when the reference has no sequence so named.
    std::optional<std::size_t> length(const std::string& chrom) const;
    // Bases start to end (0-based, end exclusive) of a sequence, as the file holds them
    // (soft-masked bases in lower case). Not to be called from two threads at once.
    std::string fetch(const std::string& chrom, std::size_t start, std::size_t end) const;

  private:
    struct Index;
    std::filesystem::path path_;
    std::unique_ptr<Index> index_;
};

}  // namespace cytomarin

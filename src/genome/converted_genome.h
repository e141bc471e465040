#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

// What a folder of converted strands was made from: the reference, a checksum of its
// file, and its sequences with their lengths.
struct GenomeManifest {
    std::string reference;
    std::string checksum;
    std::vector<std::pair<std::string, std::size_t>> sequences;

    bool operator==(const GenomeManifest&) const = default;
    // Made from the same file content, whatever its path.
    bool same_reference(const GenomeManifest& other) const {
        return checksum == other.checksum && sequences == other.sequences;
    }
};

std::string manifest_text(const GenomeManifest& manifest);
GenomeManifest parse_manifest(std::string_view text);

// A 64-bit FNV-1a checksum of a file's bytes, as hex text; a file that cannot be read
// stops the action.
std::string file_checksum(const std::filesystem::path& path);

// Bisulfite reads every C of the top strand as T; the bottom strand, written on the top,
// has every G read as A. Bases come upper-cased.
std::string converted(std::string_view bases, bool bottom);

// Prepares `directory` for a reference once: the converted top and bottom strands as
// FASTA (`top.fa`, `bottom.fa`) and their aligner indexes (`top`, `bottom`), then the
// manifest, written last, so that an interrupted run is done again. A folder whose
// manifest names the same reference is reused as it is; one made from another reference
// is refused. `progress` hears what is being done. Returns whether it built anything.
bool prepare_converted_genome(const std::filesystem::path& reference,
                              const std::filesystem::path& directory, std::size_t threads,
                              const std::function<void(const std::string&)>& progress);

// The manifest of a folder that `prepare_converted_genome` finished; a missing folder, one
// that holds no converted genome, or one whose build was interrupted is refused with a
// message saying what to do.
GenomeManifest open_converted_genome(const std::filesystem::path& directory);

// Refuses a converted genome made from another file than `reference`. A reference found to
// match is noted in the folder and not read again while its size and time of writing stay
// as they were.
void check_made_from(const GenomeManifest& manifest, const std::filesystem::path& directory,
                     const std::filesystem::path& reference);

}  // namespace cytomarin

/*
 * Makes and checks a folder holding converted copies of a reference genome for the bowtie aligner:
 * C read as T on the top strand and G as A on the bottom. prepare_converted_genome writes each
 * strand's converted FASTA, indexes it with bowtie-build, and writes the manifest last. A manifest
 * therefore marks a finished folder, while top.fa without a manifest marks a making that stopped.
 * open_converted_genome accepts a folder only with a manifest that has a checksum and sequences,
 * and with index files. check_made_from compares a reference's checksum with the manifest, keeping
 * a note of the file's size and time so the full read happens only after the file changed.
 */
#include "genome/converted_genome.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/action_error.h"
#include "engine/text/letter_case.h"
#include "engine/text/text_file.h"
#include "genome/child_process.h"
#include "genome/reference_genome.h"

namespace cytomarin {
namespace {

namespace fs = std::filesystem;

// 1 << 20 is 1,048,576 bases per fetch, which bounds memory on sequences of any length.
constexpr std::size_t kChunk = 1 << 20;  // bases read from the reference at a time
// Bases per FASTA line.
constexpr std::size_t kLine = 60;
constexpr std::string_view kManifest = "manifest.tsv";
// Which reference file, as it stood, a design last found the folder made from.
constexpr std::string_view kVerified = "verified.tsv";

// Writes one converted strand of the whole reference as FASTA, a chunk at a time.
void write_converted(const ReferenceGenome& genome,
                     const std::vector<ReferenceGenome::Sequence>& sequences, bool bottom,
                     const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& [name, length] : sequences) {
        out << '>' << name << '\n';
        std::size_t column = 0;
        // The last chunk is clipped by min: a sequence of 2,500,000 bases is fetched as [0,
        // 1048576), [1048576, 2097152) and [2097152, 2500000).
        for (std::size_t start = 0; start < length; start += kChunk) {
            const std::string bases = genome.fetch(name, start, std::min(length, start + kChunk));
            // column carries over between chunks, so line breaks fall every 60 bases of the
            // sequence, not of the chunk.
            for (const char base : converted(bases, bottom)) {
                out.put(base);
                if (++column == kLine) {
                    out.put('\n');
                    column = 0;
                }
            }
        }
        // Ends a last partial line; a sequence of exactly 120 bases already ended on a newline.
        if (column > 0) out.put('\n');
    }
    out.close();
    // Checked after close so that a failure to write buffered bytes is caught too.
    if (!out) throw ActionError("cannot write '" + path.string() + "'");
}

// Runs the aligner's index builder, its output kept in a log beside the index.
void build_index(const fs::path& fasta, const fs::path& base, std::size_t threads) {
    const fs::path log = base.string() + ".log";
    // A thread count of 0 is raised to 1. The log is given as both outputs, which run_program
    // sends to one descriptor.
    const int status =
        run_program({"bowtie-build", "--threads", std::to_string(std::max<std::size_t>(1, threads)),
                     fasta.string(), base.string()},
                    log, log);
    // run_program returns 127 when the program could not be started; any other non-zero status
    // points to the log.
    if (status != 0) {
        throw ActionError(
            "bowtie-build could not index '" + fasta.string() + "' (" +
            (status == 127 ? std::string("is Debian's bowtie installed?") : "see " + log.string()) +
            ")");
    }
}

bool index_present(const fs::path& directory) {
    // Each strand needs either of its two first index file names; one missing strand makes the
    // index absent.
    for (const char* strand : {"top", "bottom"}) {
        if (!fs::exists(directory / (std::string(strand) + ".1.ebwt")) &&
            !fs::exists(directory / (std::string(strand) + ".1.ebwtl"))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string manifest_text(const GenomeManifest& manifest) {
    // Lines of key and value split by a tab, one "sequence" line per sequence with its name and
    // length, in the order given.
    std::string text =
        "reference\t" + manifest.reference + "\nchecksum\t" + manifest.checksum + "\n";
    for (const auto& [name, length] : manifest.sequences)
        text += "sequence\t" + name + "\t" + std::to_string(length) + "\n";
    return text;
}

GenomeManifest parse_manifest(std::string_view text) {
    GenomeManifest manifest;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        // Lines without a tab, and keys other than the three read here, are ignored.
        if (tab == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, tab);
        const std::string_view value = line.substr(tab + 1);
        if (key == "reference") manifest.reference = value;
        if (key == "checksum") manifest.checksum = value;
        if (key == "sequence") {
            // The last tab splits the value, so "chr1\t248956422" gives name "chr1", and a name
            // that itself holds a tab stays whole.
            const std::size_t second = value.rfind('\t');
            if (second == std::string_view::npos) continue;
            const std::string length(value.substr(second + 1));
            manifest.sequences.emplace_back(std::string(value.substr(0, second)),
                                            std::strtoull(length.c_str(), nullptr, 10));
        }
    }
    return manifest;
}

std::string file_checksum(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ActionError("cannot read '" + path.string() + "'");
    // Each byte is XORed into the hash, which is then multiplied by a fixed constant with 64-bit
    // wraparound.
    std::uint64_t hash = 14695981039346656037ull;
    std::vector<char> buffer(1 << 20);
    // The last short read sets the fail state, but gcount still reports its bytes, so they are
    // hashed before the loop stops.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < got; ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    char text[17];
    // Sixteen lower-case hex digits, zero-padded; the array's 17th char holds the terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string converted(std::string_view bases, bool bottom) {
    // Letters are upper-cased before the swap, so "acgt" gives "ATGT" on the top strand and "ACAT"
    // on the bottom.
    const char read = bottom ? 'G' : 'C';
    const char as = bottom ? 'A' : 'T';
    std::string result(bases.size(), ' ');
    std::transform(bases.begin(), bases.end(), result.begin(), [&](char base) {
        const char upper = upper_letter(base);
        return upper == read ? as : upper;
    });
    return result;
}

bool prepare_converted_genome(const fs::path& reference, const fs::path& directory,
                              std::size_t threads,
                              const std::function<void(const std::string&)>& progress) {
    const ReferenceGenome genome(reference);  // makes the reference's own index if missing
    // The aligner reads its arguments as options when they begin with a dash.
    const fs::path folder = fs::absolute(directory);
    progress("reading " + reference.string());
    // The checksum reads the whole reference file once per preparation.
    const GenomeManifest wanted{fs::absolute(reference).string(), file_checksum(reference),
                                genome.sequences()};
    const fs::path manifest_path = directory / kManifest;
    if (fs::exists(manifest_path)) {
        const GenomeManifest found = parse_manifest(read_text_file(manifest_path));
        // A folder made from a different reference is refused rather than overwritten.
        if (!found.same_reference(wanted)) {
            throw ActionError("'" + directory.string() + "' holds the converted genome of " +
                              found.reference + ", not of this reference; choose another folder");
        }
        // Returns false, making nothing, only when the manifest matches and both indexes exist; a
        // matching manifest without an index falls through and rebuilds.
        if (index_present(directory)) return false;
    } else if (fs::exists(directory) && !fs::is_empty(directory) &&
               !fs::exists(directory / "top.fa")) {
        // A folder with top.fa but no manifest is taken as an interrupted making and is redone;
        // other non-empty folders are refused.
        throw ActionError("'" + directory.string() +
                          "' is not empty and holds no converted genome; choose another folder");
    }
    std::error_code error;
    // create_directories succeeds without error on a folder that already exists.
    fs::create_directories(directory, error);
    if (error) throw ActionError("cannot make '" + directory.string() + "': " + error.message());
    // Until the manifest is written again, nothing takes the folder for finished.
    fs::remove(manifest_path, error);
    for (const bool bottom : {false, true}) {
        const std::string strand = bottom ? "bottom" : "top";
        progress("converting the " + strand + " strand");
        // The top strand is converted and indexed before the bottom strand.
        write_converted(genome, wanted.sequences, bottom, folder / (strand + ".fa"));
        progress("indexing the " + strand + " strand (bowtie-build)");
        build_index(folder / (strand + ".fa"), folder / strand, threads);
    }
    // Written last, so the folder counts as finished only after both indexes were built.
    write_text_file(manifest_path, manifest_text(wanted));
    progress("done: " + directory.string());
    return true;
}

GenomeManifest open_converted_genome(const fs::path& directory) {
    const std::string named = "'" + directory.string() + "'";
    const std::string make =
        "make it with: cytomarin-cli index REFERENCE --out " + directory.string();
    // The checks run from the most basic up, so each message names the first thing wrong with the
    // folder.
    if (!fs::is_directory(directory)) throw ActionError(named + " is no folder; " + make);
    if (!fs::exists(directory / kManifest)) {
        if (fs::exists(directory / "top.fa")) {
            throw ActionError(named +
                              " holds a converted genome whose making was interrupted; run "
                              "cytomarin-cli index again to finish it");
        }
        throw ActionError(named + " holds no converted genome; " + make);
    }
    const GenomeManifest manifest = parse_manifest(read_text_file(directory / kManifest));
    // An empty checksum or no sequences counts as damaged, as a manifest cut short would read.
    if (manifest.checksum.empty() || manifest.sequences.empty()) {
        throw ActionError(named + " holds a damaged manifest; " + make + " in a new folder");
    }
    if (!index_present(directory)) {
        throw ActionError(named + " lacks its bowtie index; run cytomarin-cli index again");
    }
    return manifest;
}

namespace {

// A reference file as it stands (its path, size and time of writing) and the checksum of the
// folder it was found to match; empty when the file cannot be looked at.
std::string verified_note(const fs::path& reference, const GenomeManifest& manifest) {
    std::error_code error;
    const fs::path path = fs::absolute(reference, error);
    const auto size = fs::file_size(reference, error);
    if (error) return {};
    const auto written = fs::last_write_time(reference, error);
    if (error) return {};
    // One tab-separated line: absolute path, size in bytes, write time as a raw clock count, and
    // the folder's checksum.
    return path.string() + "\t" + std::to_string(size) + "\t" +
           std::to_string(written.time_since_epoch().count()) + "\t" + manifest.checksum + "\n";
}

}  // namespace

void check_made_from(const GenomeManifest& manifest, const fs::path& directory,
                     const fs::path& reference) {
    // A genome's checksum reads gigabytes at every design: once a reference is found to
    // match, it is not read again while its size and time of writing stay as they were.
    const std::string note = verified_note(reference, manifest);
    const fs::path note_path = directory / kVerified;
    if (!note.empty()) {
        try {
            // A note equal to this text means the file is unchanged since it was last found to
            // match this checksum.
            if (read_text_file(note_path) == note) return;
        } catch (const ActionError&) {
            // No note, or an unreadable one: the reference is read.
        }
    }
    // The full read happens on a first design, after any change to size or time, or when no note
    // could be made.
    if (manifest.checksum != file_checksum(reference)) {
        throw ActionError("'" + directory.string() + "' holds the converted genome of " +
                          manifest.reference + ", not of " + reference.string());
    }
    // A reference whose size or time could not be read leaves no note, so it is read in full at
    // every design.
    if (note.empty()) return;
    try {
        write_text_file(note_path, note);
    } catch (const ActionError&) {
        // A folder the person may not write to: the reference is read at every design.
    }
}

}  // namespace cytomarin

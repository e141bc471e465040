// Genome targets from arbitrary text: a region string, BED lines and a FASTA reference.
// Bad input must end in an ActionError, never a crash; every target read from the
// reference has exactly the bases its coordinates say, and a region written back reads as
// the same target.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/action_error.h"
#include "engine/targets/genome_target.h"
#include "genome/reference_genome.h"
#include "genome/target_records.h"

namespace {

using namespace cytomarin;
namespace fs = std::filesystem;

// The three parts of the input, separated by the byte 0.
std::string part(std::string_view data, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t cut = data.find('\0');
        if (cut == std::string_view::npos) return {};
        data.remove_prefix(cut + 1);
    }
    return std::string(data.substr(0, data.find('\0')));
}

void round_trip(const GenomeTarget& target) {
    const GenomeTarget again = parse_region(target.region());
    if (again.chrom != target.chrom || again.start != target.start || again.end != target.end) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        round_trip(parse_region(part(input, 0)));
    } catch (const ActionError&) {
    }
    std::vector<GenomeTarget> targets;
    try {
        targets = parse_bed(part(input, 1), "fuzz.bed");
        for (const GenomeTarget& target : targets)
            round_trip(target);
    } catch (const ActionError&) {
        targets.clear();
    }

    static const fs::path dir =
        fs::temp_directory_path() / ("fuzz_genome_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path fasta = dir / "reference.fa";
    fs::remove(dir / "reference.fa.fai");
    std::ofstream(fasta, std::ios::binary | std::ios::trunc) << part(input, 2);
    try {
        const ReferenceGenome reference(fasta);
        TargetRecords records(reference, targets, size % 50, size % 2 == 0);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto record = records.next();
            if (!record || !record->origin) std::abort();
            const GenomeTarget& target = targets[i];
            const std::size_t length = *reference.length(target.chrom);
            const std::size_t from = record->origin->start;
            const std::size_t to = std::min(length, target.end + size % 50);
            if (from > target.start || record->body.size() != to - from) std::abort();
        }
        if (records.next()) std::abort();
    } catch (const ActionError&) {
    }
    return 0;
}

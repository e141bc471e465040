/*
 * Checks that run_batch_records, asked for both strands, hands the design callback each record
 * twice. The first copy is the record as given. The second reads it as the bottom strand does: the
 * text is reverse-complemented, positional values are mirrored and the surroundings are swapped
 * and complemented. The callback keeps every record it sees and returns an empty output.
 */
#include "engine/run/batch_run.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "run_fixtures.h"

namespace cytomarin {
namespace {

// One record from memory.
struct OneRecord : RecordSource {
    // next yields the stored record once, then std::nullopt on every later call.
    std::optional<BatchRecord> record;
    std::optional<BatchRecord> next() override { return std::exchange(record, std::nullopt); }
};

// On both strands every record is designed twice: as given, then as the bottom strand
// reads it, with everything that depends on the direction turned round.
TEST(BatchRun, TheBottomStrandSeesTheRecordTurnedRound) {
    const BatchRecord given{">target chr1:11-20",
                            "AACCGGTTAC",
                            DesignStrand::Top,
                            GenomeOrigin{"chr1", 10},
                            CoverTarget{2, 5, 3},
                            Surroundings{"TA", "CC"},
                            {KnownVariant{1, 1}, KnownVariant{7, 2}}};
    // Header and origin stay the same, and AACCGGTTAC becomes its reverse complement GTAACCGGTT.
    // CoverTarget's first and third values swap, the sides of Surroundings trade places with each
    // complemented ("CC" becomes left "GG"), and the variants turn round on the 10 bases: {7,2}
    // becomes {1,2}, matching 10 − 7 − 2 = 1, and {1,1} becomes {8,1}.
    const BatchRecord bottom{">target chr1:11-20",
                             "GTAACCGGTT",
                             DesignStrand::Bottom,
                             GenomeOrigin{"chr1", 10},
                             CoverTarget{3, 5, 2},
                             Surroundings{"GG", "TA"},
                             {KnownVariant{1, 2}, KnownVariant{8, 1}}};

    TDesignSettings settings;
    TReactionConditions conditions;
    Reports reports;
    testing::MemorySink sink;
    testing::RecordingObserver observer;
    const BatchContext batch{TDesignVariant::PlantSelective,
                             settings,
                             conditions,
                             reports,
                             sink,
                             observer,
                             1,
                             StrandChoice::Both};
    OneRecord records;
    records.record = given;
    std::vector<BatchRecord> designed;
    // The callback's index argument is ignored; only the order of the records matters to the
    // check.
    run_batch_records(batch, records, [&](std::size_t, const BatchRecord& record) {
        designed.push_back(record);
        return RecordOutput{};
    });
    EXPECT_EQ(designed, (std::vector<BatchRecord>{given, bottom}));
}

}  // namespace
}  // namespace cytomarin

// The routines a design run calls for every candidate and every pair.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/candidates/context_rules.h"
#include "engine/candidates/runs_filter.h"
#include "engine/run/step_run.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/thermo/degenerate_tm.h"
#include "engine/thermo/melting_temperature.h"
#include "engine/thermo/nearest_neighbor.h"
#include "engine/thermo/thermodynamic_alignment.h"

namespace {

using namespace cytomarin;

// Draws each base independently with weights 31:19:19:31 for A, C, G and T, so about 38% of the
// bases are G or C. A fixed seed gives the same sequence on every run with a given standard
// library, so timings compare like for like.
std::string plant_like(std::size_t length, unsigned seed) {
    std::mt19937 rng(seed);
    std::discrete_distribution<int> base({31, 19, 19, 31});
    std::string s(length, 'A');
    for (char& c : s)
        c = "ACGT"[base(rng)];
    return s;
}

// A 29-base primer with no C. The degenerate benchmark below walks positions modulo 29, so it
// depends on this length.
const std::string kPrimer = "GATTTGGTTAGTATTGAGGTTGAATTAGG";

void BM_Temp1_W_S(benchmark::State& state) {
    // The conditions are built once, outside the timed loop, so only the Tm calculation itself is
    // measured.
    const TReactionConditions conditions{TTmFormula::WetmurSninsky, 0.1868, 0.0008, true, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(Temp1_W_S(kPrimer, conditions));
}
BENCHMARK(BM_Temp1_W_S);

// The nearest-neighbour Tm of one primer, then of its degenerate form with 2^Arg forms
// (4,096 and below listed, beyond searched).
void BM_nearest_neighbor_tm(benchmark::State& state) {
    const NearestNeighborConditions pcr;
    for (auto _ : state)
        benchmark::DoNotOptimize(nearest_neighbor_tm(kPrimer, pcr));
}
BENCHMARK(BM_nearest_neighbor_tm);

void BM_nearest_neighbor_tm_range(benchmark::State& state) {
    std::string degenerate = kPrimer;
    // Stepping i*2 % 29 visits 0, 2, …, 28, 1, 3, …, which reaches every position once in the
    // first 29 steps, because 29 is odd. Each placed code doubles the number of forms. For
    // example, Arg 2 turns position 0 (G) into R and position 2 (T) into Y, which gives 4 forms.
    for (int i = 0, placed = 0; placed < state.range(0); ++i) {
        char& base = degenerate[static_cast<std::size_t>(i * 2 % 29)];
        // A position already made degenerate is skipped, so exactly Arg positions change. With Arg
        // at most 16, this only matters once i passes 28.
        if (base == 'Y' || base == 'R') continue;
        // G and A become R, and every other base becomes Y. The primer has no C, so here that
        // means T.
        base = base == 'G' || base == 'A' ? 'R' : 'Y';
        ++placed;
    }
    const NearestNeighborConditions pcr;
    for (auto _ : state)
        benchmark::DoNotOptimize(nearest_neighbor_tm_range(degenerate, pcr));
}
// Arg 12 gives 4,096 forms and Arg 13 gives 8,192, so the pair straddles the boundary between
// listing every form and searching.
BENCHMARK(BM_nearest_neighbor_tm_range)->Arg(2)->Arg(6)->Arg(12)->Arg(13)->Arg(16);

// The most stable hairpin of one primer, its most stable dimer with itself and its
// 3'-end dimer with the reverse primer of a pair, in a PCR buffer at 37 °C.
void BM_thermo_hairpin(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(most_stable_hairpin(kPrimer, {}));
}
BENCHMARK(BM_thermo_hairpin);

void BM_thermo_dimer(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(most_stable_dimer(kPrimer, kPrimer, {}, DimerReach::Anywhere));
}
BENCHMARK(BM_thermo_dimer);

void BM_thermo_end_dimer(benchmark::State& state) {
    // This is the exact reverse complement of kPrimer, so the two strands pair along their whole
    // length.
    const std::string reverse = "CCTAATTCAACCTCAATACTAACCAAATC";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            most_stable_dimer(kPrimer, reverse, {}, DimerReach::ThreePrimeEndOfFirst));
    }
}
BENCHMARK(BM_thermo_end_dimer);

// The same with sequencing adapters on both 5' ends, as a pool's dimer check reads them.
void BM_thermo_tailed_end_dimer(benchmark::State& state) {
    // Tails of 33 and 34 bases make the strands 62 and 63 bases long. That lengthens the search,
    // while the 3'-end pairing stays the same.
    const std::string forward = "TCGTCGGCAGCGTCAGATGTGTATAAGAGACAG" + std::string(kPrimer);
    const std::string reverse = "GTCTCGTGGGCTCGGAGATGTGTATAAGAGACAGCCTAATTCAACCTCAATACTAACCAAATC";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            most_stable_dimer(forward, reverse, {}, DimerReach::ThreePrimeEndOfFirst));
    }
}
BENCHMARK(BM_thermo_tailed_end_dimer);

void BM_Runs_filter(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Runs_filter(kPrimer));
}
BENCHMARK(BM_Runs_filter);

void BM_CG_CHG_CHH_forw(benchmark::State& state) {
    const std::string context = plant_like(42, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CG_CHG_CHH_forw(context, TDesignVariant::PlantSelective));
    }
}
BENCHMARK(BM_CG_CHG_CHH_forw);

void BM_Hairpin_3end_counts(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Hairpin_3end_counts(kPrimer));
}
BENCHMARK(BM_Hairpin_3end_counts);

void BM_pairing_ratio_value(benchmark::State& state) {
    // This is the primer reversed but not complemented, used as the second strand for the pairing
    // score.
    const std::string backwards(kPrimer.rbegin(), kPrimer.rend());
    for (auto _ : state)
        benchmark::DoNotOptimize(pairing_ratio_value(kPrimer, backwards));
}
BENCHMARK(BM_pairing_ratio_value);

void BM_Bis_conversion_PlantSelective(benchmark::State& state) {
    // Arg gives the length, 600 or 3000 bases, with seed 2, so the conversion cost can be seen
    // growing with the length.
    const std::string sequence = plant_like(static_cast<std::size_t>(state.range(0)), 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Bis_conversion(sequence, TDesignVariant::PlantSelective, sequence.size()));
    }
}
BENCHMARK(BM_Bis_conversion_PlantSelective)->Arg(600)->Arg(3000);

}  // namespace

namespace {

// A whole step-by-step design of a 3000-base record, written to memory.
struct NullSink : cytomarin::ResultSink {
    // Both appends discard their text, so the run is timed without any writing.
    void append_short(std::string_view) override {}
    void append_long(std::string_view) override {}
};

struct QuietObserver : cytomarin::RunObserver {
    // Messages are dropped, so a run never waits on anything shown to a user.
    void show_message(const cytomarin::UserMessage&) override {}
};

void BM_step_batch_3000(benchmark::State& state) {
    using namespace cytomarin;
    // One record: a header line ">bench", 3000 bases drawn with seed 7, and CRLF line breaks.
    const std::string text = ">bench\r\n" + plant_like(3000, 7) + "\r\n";
    const TDesignSettings settings;
    const TReactionConditions conditions{TTmFormula::None, 0.1868, 0.0008, true, {}};
    for (auto _ : state) {
        // The reader, reports, sink and observer are rebuilt on each iteration. A reader is
        // consumed as it is read, so a shared one would leave later iterations with no records.
        BatchRecordReader records(text);
        Reports reports;
        NullSink sink;
        QuietObserver observer;
        run_step_batch(
            {TDesignVariant::PlantSelective, settings, conditions, reports, sink, observer},
            records);
    }
}
// A whole design takes long enough that milliseconds are the readable unit.
BENCHMARK(BM_step_batch_3000)->Unit(benchmark::kMillisecond);

}  // namespace

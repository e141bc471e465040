// Batch runs of the command line at scale: parallel runs write what one thread writes,
// rows for scripts, and memory that does not grow with the number of records.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::Outcome;
using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;

// A multi-record file of `records` copies of the 600 test bases, some cut short.
fs::path records_file(const fs::path& dir, int records) {
    // The test bases are read once and written into every record, so the file grows in step with
    // the record count.
    const std::string bases = slurp(std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt");
    const fs::path path = dir / ("records_" + std::to_string(records) + ".fa");
    std::ofstream out(path, std::ios::binary);
    // Records are numbered from 1, and every seventh one is cut to its first 100 bases. So 12
    // records hold one short record (7), 20 hold two (7 and 14), and 5000 hold 714.
    for (int i = 1; i <= records; ++i) {
        out << ">record " << i << "\n" << (i % 7 == 0 ? bases.substr(0, 100) : bases) << "\n";
    }
    return path;
}

TEST(BatchCli, ParallelRunsWriteWhatOneThreadWrites) {
    const fs::path dir = cytomarin::testing::fresh_directory("batch_jobs");
    const fs::path input = records_file(dir, 12);
    // Each mode runs once with one job and once with two, into separate result directories.
    // written[jobs - 1] keeps that run's short and long files, so the two runs are compared byte
    // for byte.
    for (const std::string mode : {"--step", "--forward 1:200 --reverse 350:600"}) {
        std::string written[2][2];
        for (const int jobs : {1, 2}) {
            const fs::path results = dir / ("jobs" + std::to_string(jobs));
            const Outcome o = run_cli("design --quiet " + mode + " --jobs " + std::to_string(jobs) +
                                      " --results-dir " + results.string() + " " + input.string());
            ASSERT_EQ(o.status, 0) << o.err;
            // Standard output names the short file on its first line and the long file on its
            // second. For "a\nb\n", short_file is "a", and long_file starts at 2 with length 3 - 1
            // - 1 = 1, which gives "b".
            const auto short_file = o.out.substr(0, o.out.find('\n'));
            const auto long_file =
                o.out.substr(short_file.size() + 1,
                             o.out.find('\n', short_file.size() + 1) - short_file.size() - 1);
            written[jobs - 1][0] = slurp(short_file);
            written[jobs - 1][1] = slurp(long_file);
        }
        EXPECT_EQ(written[0][0], written[1][0]) << mode;
        EXPECT_EQ(written[0][1], written[1][1]) << mode;
        // The heading of record 12, the last record, must reach the short file, so a run that
        // stopped early fails here.
        EXPECT_NE(written[0][0].find("SEQUENCE NUMBER 12\r\n"), std::string::npos);
    }
}

TEST(BatchCli, RowsForScripts) {
    const fs::path dir = cytomarin::testing::fresh_directory("batch_rows");
    const std::string run = "design --example --step --quiet --results-dir " + dir.string();
    // TSV rows come from a run with two jobs, and the JSON below comes from one job, so the row
    // count also compares the two.
    const Outcome tsv = run_cli(run + " --format tsv --jobs 2");
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_TRUE(tsv.out.starts_with(
        "record\theader\tblock\tforward\treverse\tforward_length\treverse_length\ttm_forward\t"
        "tm_reverse\tforward_from\tforward_to\treverse_from\treverse_to\tamplicon_length\t"
        "strand\tchrom\tgenome_start\tgenome_end\tcg\tchg\tchh\tproducts\n"));
    EXPECT_NE(tsv.out.find("\n1\tExample 1: synthetic plant-like sequence, 600 bases\t"),
              std::string::npos);
    // The same pairs, in the same order, as the result file reports.
    const std::string report = slurp((dir / "StepByStep_Short_results_Sel_Pl.txt").string());
    // Rows are counted after the header. at moves to just past each newline, and the newline of
    // the last row sets it to the size of the output, which ends the loop.
    std::size_t rows = 0;
    for (std::size_t at = tsv.out.find('\n') + 1; at < tsv.out.size();
         at = tsv.out.find('\n', at) + 1) {
        // Three tab searches skip the record, header and block columns, so forward is where the
        // fourth column starts: the forward primer.
        const std::size_t forward =
            tsv.out.find('\t', tsv.out.find('\t', tsv.out.find('\t', at) + 1) + 1) + 1;
        const std::string primer = tsv.out.substr(forward, tsv.out.find('\t', forward) - forward);
        EXPECT_NE(report.find("Forward (5 - 3 direction): " + primer + "\r\n"), std::string::npos);
        ++rows;
    }
    // Each TSV primer must be in the report, and the counts must match, so neither output can hold
    // an extra pair.
    EXPECT_EQ(rows, cytomarin::testing::count(report, "Forward (5 - 3 direction): "));

    const Outcome json = run_cli(run + " --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(json.out.starts_with("[\n{\"record\":1,\"header\":\"Example 1: synthetic"));
    EXPECT_TRUE(json.out.ends_with("}\n]\n"));
    // JSON gives one object per TSV row, counted by its opening key.
    EXPECT_EQ(cytomarin::testing::count(json.out, "{\"record\""), rows);
}

// Peak memory of one run, in KiB.
long peak_memory_kib(const std::string& arguments) {
    const pid_t child = fork();
    // The child hands itself to a shell, and the shell's exec replaces it with the program. The
    // rusage that wait4 returns is then the program's own. Output goes to /dev/null so that no
    // pipe can fill and block it.
    if (child == 0) {
        const std::string command = std::string(CYTOMARIN_CLI) + " " + arguments + " >/dev/null";
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        // Reached only if execl fails. _exit leaves the copied handlers and buffers of the test
        // process unrun.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments;
    // ru_maxrss is the child's largest resident set, which Linux reports in KiB.
    return usage.ru_maxrss;
}

TEST(BatchCli, MemoryStaysFlatHoweverManyRecords) {
#ifdef CYTOMARIN_SANITIZED
    GTEST_SKIP() << "AddressSanitizer holds freed memory back, so memory grows by design";
#endif
    const fs::path dir = cytomarin::testing::fresh_directory("batch_memory");
    const std::string run =
        "design --quiet --jobs 2 --forward 1:200 --reverse 350:600 --results-dir " +
        (dir / "results").string() + " ";
    // Both runs use the same options and the same directory for results; only the number of
    // records changes.
    const long few = peak_memory_kib(run + records_file(dir, 20).string());
    const long many = peak_memory_kib(run + records_file(dir, 5000).string());
    // 250 times the records (3 MB more text) may cost no more than a little noise; holding
    // the text would cost twice its size at least.
    EXPECT_LT(many, few + 2048) << few << " KiB for 20 records, " << many << " KiB for 5000";
}

}  // namespace

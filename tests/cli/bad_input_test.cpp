// What `cytomarin-cli design` answers to bad input: a clear message and exit status for
// every row, and nothing written before a failure lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using cytomarin::testing::Outcome;
using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;

// The sequence is read once, during static initialisation, from the folder named by
// CYTOMARIN_TEST_DATA.
const std::string kBases = slurp(std::string(CYTOMARIN_TEST_DATA) + "/plant_like_1.txt");
// The leading and trailing spaces let this string sit between other arguments. It asks for a
// forward primer in 1 to 200 and a reverse primer in 350 to 600.
const std::string kRegions = " --forward 1:200 --reverse 350:600 ";
// This is the opening of the report on standard output. Result files carry the same line ending in
// \r\n.
const std::string kHeading = "CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\n\n";

// The folder is made once per process and then reused by every test in it.
fs::path dir() {
    static const fs::path d = [] {
        // ctest runs the tests of this file side by side: each process its own folder.
        const fs::path p =
            fs::path(::testing::TempDir()) / ("bad_input_" + std::to_string(getpid()));
        // The folder is cleared first, so files left by an earlier process with the same pid
        // cannot change a result.
        fs::remove_all(p);
        fs::create_directories(p);
        return p;
    }();
    return d;
}

// The file is written in binary mode, so the content reaches the file byte for byte. A repeated
// name overwrites the earlier file, and the tests reuse "plain" and "seq.txt".
fs::path file_with(const std::string& name, const std::string& content) {
    const fs::path path = dir() / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The fixed seed gives the same bytes on every run. The cast keeps the low byte of each 32-bit
// draw.
std::string random_bytes(std::size_t n) {
    std::mt19937 rng(3);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng());
    return bytes;
}

// Each row is one command with its expected exit status, its exact standard error and the start of
// its standard output. An empty out_start matches any output.
TEST(BadInput, EveryRowGetsItsAnswer) {
    const fs::path plain = file_with("plain", "x");
    // This folder is the results folder of the unwritable-file row.
    fs::create_directories(dir() / "full");
    // The long result file is a link to /dev/full, so writing it fails with "No space left on
    // device" while the short file beside it stays writable.
    fs::create_symlink("/dev/full", dir() / "full" / "RegionSelected_Long_results_Sel_Pl.txt");
    // Two records give the run one record it can finish before the write fails.
    const std::string two_records = ">a\n" + kBases + ">b\n" + kBases;
    struct Row {
        const char* name;
        std::string arguments;
        int status;
        std::string err;        // standard error exactly
        std::string out_start;  // what standard output begins with
    };
    // The seq path is taken before the file exists; file_with on the next line writes it before
    // any row runs.
    const std::string seq = (dir() / "seq.txt").string();
    file_with("seq.txt", kBases);
    // The rows run in order, and "a lone >" and later rows reuse files written by earlier ones,
    // such as "empty" and "two.fa". For "only headers", standard output is expected to begin with
    // the path of the short result file.
    const Row rows[] = {
        {"empty file, regions", "design --quiet" + kRegions + file_with("empty", "").string(), 1,
         "warning: You did not paste any sequence or your sequence is shorter than 200 bp. The "
         "sequence must be longer than 199 bp!!\nerror: You did not set a correct region for "
         "position of primer!\n",
         ""},
        {"empty file, step by step", "design --quiet --step " + (dir() / "empty").string(), 0,
         "warning: You did not paste any sequence or your sequence is shorter than 200 bp. The "
         "sequence must be longer than 199 bp!!\n",
         kHeading},
        {"only headers",
         "design --quiet" + kRegions + "--results-dir " + (dir() / "r1").string() + " " +
             file_with("headers", ">a\n>b\n").string(),
         0, "", (dir() / "r1" / "RegionSelected_Short_results_Sel_Pl.txt").string()},
        {"a lone >",
         "design --quiet --step --results-dir " + (dir() / "r2").string() + " " +
             file_with("gt", ">").string(),
         0, "", (dir() / "r2" / "StepByStep_Short_results_Sel_Pl.txt").string()},
        {"a directory", "design --quiet --step " + dir().string(), 1,
         "error: " + dir().string() + ": Is a directory\n", ""},
        {"a missing file", "design --quiet --step /nonexistent/input.fa", 1,
         "error: /nonexistent/input.fa: No such file or directory\n", ""},
        {"results under a regular file",
         "design --quiet --step --results-dir " + (plain / "sub").string() + " " +
             file_with("two.fa", two_records).string(),
         1, "error: " + (plain / "sub").string() + ": Not a directory\n", ""},
        {"result file that cannot be written",
         "design --quiet" + kRegions + "--results-dir " + (dir() / "full").string() + " " +
             (dir() / "two.fa").string(),
         1,
         "error: " + (dir() / "full" / "RegionSelected_Long_results_Sel_Pl.txt").string() +
             ": No space left on device\n",
         ""},
        {"position x", "design --quiet --forward x:200 --reverse 350:600 " + seq, 1,
         "error: 'x' is not a valid integer value\n", ""},
        {"position 1e3", "design --quiet --forward 1e3:2000 --reverse 350:600 " + seq, 1,
         "error: '1e3' is not a valid integer value\n", ""},
        {"position 99999999999", "design --quiet --forward 1:99999999999 --reverse 350:600 " + seq,
         1, "error: '99999999999' is not a valid integer value\n", ""},
        {"position -5", "design --quiet --forward -5:200 --reverse 350:600 " + seq, 0, "",
         kHeading},
        {"pairing limit abc", "design --quiet --step --pairing-limit abc " + seq, 1,
         "error: 'abc' is not a valid floating point value\n", ""},
        {"pairing limit 45,5", "design --quiet --step --pairing-limit 45,5 " + seq, 1,
         "error: '45,5' is not a valid floating point value\n", ""},
        {"salt 0", "design --quiet --step --formula wetmur-sninsky --salt 0 " + seq, 1,
         "error: Floating point division by zero\n", ""},
        {"salt -1", "design --quiet --step --formula wetmur-sninsky --salt -1 " + seq, 1,
         "error: Invalid floating point operation\n", ""},
        {"salt abc", "design --quiet --step --formula wetmur-sninsky --salt abc " + seq, 1,
         "error: 'abc' is not a valid floating point value\n", ""},
        {"primer 0", "design --quiet --step --formula wetmur-sninsky --primer 0 " + seq, 1,
         "error: Floating point division by zero\n", ""},
    };
    // SCOPED_TRACE adds the row's name to every failure reported inside this pass.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome o = run_cli(row.arguments);
        EXPECT_EQ(o.status, row.status);
        EXPECT_EQ(o.err, row.err);
        // On failure, the first 200 characters of standard output are printed.
        EXPECT_TRUE(o.out.starts_with(row.out_start)) << o.out.substr(0, 200);
    }
    // The record written before the full disk stopped the run is whole in the short file.
    const std::string short_file =
        slurp((dir() / "full" / "RegionSelected_Short_results_Sel_Pl.txt").string());
    // The files use \r\n line ends, so the heading here is kHeading with \r\n in place of its
    // newlines.
    EXPECT_TRUE(short_file.starts_with("CG, CNG, CNN METHYLATION, SELECTIVE VARIANT\r\n"));
    // Record 1 was written in full before the long file's write failed, and nothing of record 2
    // reached the short file.
    EXPECT_NE(short_file.find("SEQUENCE NUMBER 1\r\n"), std::string::npos);
    EXPECT_EQ(short_file.find("SEQUENCE NUMBER 2"), std::string::npos);
}

// An output that cannot be written fails the run with a message that names it, and a
// destination that cannot be made stops the run before its first row.
TEST(BadInput, OutputsThatCannotBeWrittenFailTheRun) {
    // "plain" is rewritten here so that this test does not depend on the order in which the tests
    // run.
    const fs::path plain = file_with("plain", "x");
    const std::string seq = file_with("seq.txt", kBases).string();
    file_with("two.fa", ">a\n" + kBases + ">b\n" + kBases);
    // This message is shared by every row whose standard output is redirected to /dev/full.
    const std::string kFull = "error: cannot write to standard output: No space left on device\n";
    struct Row {
        const char* name;
        std::string arguments;
        std::string err;  // standard error exactly
    };
    // Every row below expects status 1 and an empty standard output; only the message differs.
    const Row rows[] = {
        // A full disk behind standard output fails every output, not only files.
        {"report to a full disk", "design --quiet --step " + seq + " >/dev/full", kFull},
        {"rows to a full disk",
         "design --quiet --step --format tsv --results-dir " + (dir() / "r3").string() + " " +
             (dir() / "two.fa").string() + " >/dev/full",
         kFull},
        {"objects to a full disk", "design --quiet --step --format json " + seq + " >/dev/full",
         kFull},
        {"BED lines to a full disk",
         "design --quiet --step --format bed --results-dir " + (dir() / "r4").string() + " " +
             (dir() / "two.fa").string() + " >/dev/full",
         kFull},
        {"a tool to a full disk", "revcomp " + seq + " >/dev/full", kFull},
        {"a page to a full disk", "design --quiet --step --html /dev/full " + seq,
         "error: cannot write '/dev/full': No space left on device\n"},
        {"help to a full disk", "--help >/dev/full", kFull},
        {"the version to a full disk", "--version >/dev/full", kFull},
        {"an index to a full disk",
         "index " + file_with("ref.fa", ">c\n" + kBases).string() + " --out " +
             (dir() / "index").string() + " >/dev/full",
         kFull},
        // Every destination is made before the first record: no row before the error.
        {"maps under a regular file",
         "design --quiet --step --format tsv --map " + (plain / "maps").string() +
             " --results-dir " + (dir() / "r5").string() + " " + (dir() / "two.fa").string(),
         "error: cannot make '" + (plain / "maps").string() + "': Not a directory\n"},
        {"rows, results under a regular file",
         "design --quiet --step --format tsv --results-dir " + (plain / "sub").string() + " " +
             (dir() / "two.fa").string(),
         "error: " + (plain / "sub").string() + ": Not a directory\n"},
    };
    // Standard output must be empty even for the rows sent to /dev/full, because the shell
    // redirects it away from the capture.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome o = run_cli(row.arguments);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, row.err);
        EXPECT_EQ(o.out, "");
    }
}

// Words pasted with a sequence are designed on with a warning: a script goes on.
TEST(BadInput, WordsAreDesignedOnWithAWarning) {
    // The text is given as the input named "-". The words "Primer pair one: forward" hold 20
    // letters, two of them A, so 18 are removed.
    const Outcome o = run_cli("design --quiet --step -", "Primer pair one: forward\n" + kBases);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err,
              "warning: The text holds 9 characters that no nucleotide code uses (P, I, E): it may "
              "not be a DNA sequence. Its A, C, G and T are designed on all the same.\n"
              "warning: 18 letters other than A, C, G and T were removed; positions count the "
              "kept bases only.\n");
    // The design still runs on the kept bases, with status 0 and the usual heading.
    EXPECT_TRUE(o.out.starts_with(kHeading)) << o.out;
}

// Every variant of kBases below must give a report identical to the plain text's, byte for byte.
TEST(BadInput, TextsThatDifferOnlyInFormGiveTheSameDesign) {
    std::string crlf;
    std::string cr;
    for (const char c : kBases) {
        // One copy turns each newline into \r\n; the other turns it into a lone \r.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    std::string lower = kBases;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Ambiguity letters before the bases and digits among them go; the bases stay.
    // (Letters among the bases are gaps, which change the design.)
    const std::string iupac = "12 NNRYSW " + kBases.substr(0, 300) + " 34 " + kBases.substr(300);
    // The reference is the plain text run the same way. ASSERT stops the test if it is not a
    // design, since comparing against a failure would prove nothing.
    const std::string reference = run_cli("design --quiet" + kRegions + "-", kBases).out;
    ASSERT_TRUE(reference.starts_with(kHeading));
    // The five texts are CRLF line ends, CR line ends, three leading bytes before the bases, lower
    // case, and the text padded with digits and ambiguity letters.
    for (const std::string& text : {crlf, cr, "\xEF\xBB\xBF" + kBases, lower, iupac}) {
        EXPECT_EQ(run_cli("design --quiet" + kRegions + "-", text).out, reference);
    }
}

// "Hello World! 1234" holds no A, C, G or T. Both the region mode and the step mode must refuse it
// with status 1 and exactly one warning.
TEST(BadInput, ATextWithoutBasesIsRefusedWithOneWarning) {
    for (const std::string& options : {kRegions, std::string(" --step ")}) {
        const Outcome o = run_cli("design --quiet" + options + "-", "Hello World! 1234\n");
        EXPECT_EQ(o.status, 1) << options;
        EXPECT_EQ(o.err, "warning: The text holds no A, C, G or T.\n") << options;
        EXPECT_EQ(o.out, "") << options;
    }
}

TEST(BadInput, BinaryAndHugeInputsGetAnAnswer) {
    const Outcome binary =
        run_cli("design --quiet" + kRegions + file_with("binary", random_bytes(4000)).string());
    // Random bytes may or may not leave enough bases. Only statuses 0 and 1 are accepted, and a 0
    // must come with a report.
    EXPECT_LE(binary.status, 1);
    EXPECT_TRUE(binary.out.starts_with(kHeading) || binary.status == 1) << binary.err;

    // 50 MB on one line: cut to its first 3000 characters, with the message.
    const fs::path huge = dir() / "huge";
    {
        // The 70-character block is written 52428800 / 70 = 748982 times, which makes 52428740
        // bytes.
        std::ofstream out(huge, std::ios::binary);
        const std::string block = kBases.substr(0, 70);
        for (int i = 0; i < 50 * 1024 * 1024 / 70; ++i)
            out << block;
    }
    // --quiet is left off here, so the info message about shortening reaches standard error.
    const Outcome o = run_cli("design --step " + huge.string());
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.err.find("info: The sequence was too long. It has been shortened from 3' end.\n"),
              std::string::npos);
    EXPECT_TRUE(o.out.starts_with(kHeading));
}

// A batch run killed while it writes leaves whole records only: each result file is the
// complete run's file cut at a record's end.
TEST(Durability, AKilledBatchLeavesWholeRecords) {
    std::string records;
    // With 300 records, the run is still writing when the poll below sees its fifth record.
    for (int i = 1; i <= 300; ++i)
        records += ">record " + std::to_string(i) + "\n" + kBases;
    const fs::path input = file_with("many.fa", records);
    const fs::path complete = dir() / "complete";
    // Both runs use the same arguments, so the killed run's files can be compared byte for byte
    // with the complete run's.
    const std::string arguments = "design --quiet --jobs 1" + kRegions + "--results-dir ";
    ASSERT_EQ(run_cli(arguments + complete.string() + " " + input.string()).status, 0);

    const fs::path killed = dir() / "killed";
    const fs::path short_path = killed / "RegionSelected_Short_results_Sel_Pl.txt";
    const fs::path long_path = killed / "RegionSelected_Long_results_Sel_Pl.txt";
    // The child replaces itself with sh, and "exec" then replaces sh with the CLI. SIGKILL to this
    // pid therefore hits the CLI itself.
    const pid_t child = fork();
    if (child == 0) {
        const std::string command = std::string(CYTOMARIN_CLI) + " " + arguments + killed.string() +
                                    " " + input.string() + " >/dev/null";
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        // _exit is reached only if execl fails. It leaves the child without running the parent's
        // exit handlers.
        _exit(127);
    }
    // Kill it once a few records are out, while it goes on writing.
    for (int i = 0; i < 2000; ++i) {
        // The poll checks up to 2000 times at 5 ms each, so about 10 s. The kill comes either way.
        if (cytomarin::testing::count(slurp(short_path.string()), "SEQUENCE NUMBER") >= 5) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    int status = 0;
    // waitpid reaps the killed child before its files are read.
    waitpid(child, &status, 0);

    for (const auto& name :
         {"RegionSelected_Short_results_Sel_Pl.txt", "RegionSelected_Long_results_Sel_Pl.txt"}) {
        const std::string whole = slurp((complete / name).string());
        const std::string part = slurp((killed / name).string());
        // Whatever was written must be an exact prefix of the complete file.
        ASSERT_TRUE(whole.starts_with(part)) << name;
        // The part ends where the next record begins (or the run ended).
        const std::size_t records_in_part = cytomarin::testing::count(part, "SEQUENCE NUMBER");
        // Four is one fewer than the poll waited for in the short file.
        EXPECT_GE(records_in_part, 4u) << name;
        const std::size_t next =
            whole.find("\r\nSEQUENCE NUMBER " + std::to_string(records_in_part + 1) + "\r\n");
        EXPECT_TRUE(part.size() == whole.size() || part.size() == next) << name;
    }
}

}  // namespace

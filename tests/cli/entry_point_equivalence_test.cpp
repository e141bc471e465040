// The design entry point and the command line on one table of designs: both find the
// same pairs and fail on the same inputs. The Python module's tests read the same table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/design.h"
#include "engine/text/text_source.h"
#include "front/pair_row.h"
#include "run_cli.h"

namespace {

using cytomarin::testing::run_cli;
using cytomarin::testing::slurp;
using nlohmann::json;

// Reads a file of the test data folder whole; the folder comes from the CYTOMARIN_TEST_DATA macro,
// so "design_table.json" becomes that folder plus "/design_table.json".
std::string data(const std::string& name) {
    return slurp(std::string(CYTOMARIN_TEST_DATA) + "/" + name);
}

// The text of a case as a file holds it.
std::string case_input(const json& c) {
    // A case's "input" picks the text. "sequence" gives one plain sequence file, and "records"
    // gives two headed records named one and two. Any other value falls to a line of letters,
    // punctuation and digits.
    const std::string input = c["input"];
    if (input == "sequence") return data("plant_like_1.txt");
    if (input == "records") {
        return ">one\n" + data("plant_like_1.txt") + "\n>two\n" + data("plant_like_2.txt");
    }
    return "Hello World! 1234\n";
}

// Builds the command line that matches request_for option by option. A case either asks for --step
// or gives forward and reverse ranges, so [1, 250] becomes "--forward 1:250". The closing "-"
// makes the program read the text that run_cli passes it.
std::string shell_arguments(const json& c, const std::string& results_dir) {
    std::string args = "design --format json --variant " + c["variant"].get<std::string>() +
                       " --formula " + c["formula"].get<std::string>() + " --results-dir " +
                       results_dir;
    if (c.value("step", false)) {
        args += " --step";
    } else {
        args += " --forward " + std::to_string(c["forward"][0].get<int>()) + ":" +
                std::to_string(c["forward"][1].get<int>()) + " --reverse " +
                std::to_string(c["reverse"][0].get<int>()) + ":" +
                std::to_string(c["reverse"][1].get<int>());
    }
    // dump writes the number in JSON's spelling, the same value request_for reads back with
    // get<double>.
    if (c.contains("salt")) args += " --salt " + json(c["salt"]).dump();
    if (c.contains("primer")) args += " --primer " + json(c["primer"]).dump();
    if (c.contains("max_length")) args += " --max-length " + c["max_length"].dump();
    if (c.value("filters_off", false)) args += " --filters-off";
    if (c.contains("strand")) args += " --strand " + c["strand"].get<std::string>();
    return args + " -";
}

// The request a program would make for the case, with no command line in between.
cytomarin::DesignRequest request_for(const json& c) {
    using namespace cytomarin;
    const std::string variant = c["variant"];
    DesignRequest request;
    // A name outside the table's spellings falls to the last choice: MammalNonSelective here, and
    // TTmFormula::None for the formula below.
    request.variant = variant == "plant-selective"      ? TDesignVariant::PlantSelective
                      : variant == "plant-nonselective" ? TDesignVariant::PlantNonSelective
                      : variant == "mammal-selective"   ? TDesignVariant::MammalSelective
                                                        : TDesignVariant::MammalNonSelective;
    const std::string formula = c["formula"];
    request.conditions.formula = formula == "wetmur-sninsky" ? TTmFormula::WetmurSninsky
                                 : formula == "bolton-mccarthy-rychlik"
                                     ? TTmFormula::BoltonMcCarthyRychlik
                                 : formula == "wallace-ikatura" ? TTmFormula::WallaceIkatura
                                 : formula == "chan-hen-jac"    ? TTmFormula::ChanHenJac
                                                                : TTmFormula::None;
    if (c.contains("salt")) request.conditions.salt_molar = c["salt"].get<double>();
    if (c.contains("primer")) request.conditions.primer_millimolar = c["primer"].get<double>();
    if (c.contains("max_length")) {
        // Only 35 and 30 have a choice of their own; any other given length becomes Max40.
        request.settings.length_choice = c["max_length"] == 35   ? LengthChoice::Max35
                                         : c["max_length"] == 30 ? LengthChoice::Max30
                                                                 : LengthChoice::Max40;
    }
    request.settings.filters_off = c.value("filters_off", false);
    // A case without "strand" designs the top strand, the same as the command line given no
    // --strand.
    const std::string strand = c.value("strand", "top");
    request.strands = strand == "both"     ? StrandChoice::Both
                      : strand == "bottom" ? StrandChoice::Bottom
                                           : StrandChoice::Top;
    if (!c.value("step", false)) {
        // The bounds go in as text, as they would arrive from the command line.
        request.regions = RegionBounds{
            std::to_string(c["forward"][0].get<int>()), std::to_string(c["forward"][1].get<int>()),
            std::to_string(c["reverse"][0].get<int>()), std::to_string(c["reverse"][1].get<int>())};
    }
    const std::string input = case_input(c);
    StringSource file(input);
    BoxTextSource box(file);
    request.text = read_all(box);
    return request;
}

TEST(EntryPointAndCommandLine, FindTheSamePairsOnEveryDesignOfTheTable) {
    const json table = json::parse(data("design_table.json"));
    // Every case of the table writes into this one results folder.
    const std::string results_dir = ::testing::TempDir() + "equivalence_results";
    for (const json& c : table) {
        SCOPED_TRACE(c["name"].get<std::string>());
        // The entry point's pairs are flattened record by record into rows with pair_row, in the
        // order the result holds them.
        const cytomarin::DesignResult result = cytomarin::design(request_for(c));
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto& record : result.records) {
            for (const auto& pair : record.pairs)
                rows.push_back(cytomarin::front::pair_row(record.number, record.header, pair));
        }

        const auto outcome = run_cli(shell_arguments(c, results_dir), case_input(c));
        // Exit status 1 goes with a failure of the entry point, and 0 with success.
        EXPECT_EQ(outcome.status, result.failure ? 1 : 0) << outcome.err;
        EXPECT_EQ(result.failure.has_value(), c.value("fails", false));
        // Both sides are ordered_json, whose objects compare field by field in order. So the
        // command line must match in content, in the order of rows and in the order of fields.
        EXPECT_EQ(nlohmann::ordered_json::parse(outcome.out), rows);
        // A case has no rows exactly when it is marked to fail or marked no_pairs.
        EXPECT_EQ(rows.empty(), c.value("fails", false) || c.value("no_pairs", false));
    }
}

}  // namespace

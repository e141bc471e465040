/*
 * Checks the melting-temperature formulas on one 25-letter oligo to fifteen digits, along with how
 * they read degenerate and lower-case letters, how they fail, and that TmCalculator matches
 * Tm_by_formula. The nearest-neighbour and Bolton-McCarthy-Rychlik routines need a salt
 * concentration, and the former also a primer concentration. An unset, zero or negative value
 * stops with the message shown for it.
 */
#include "engine/thermo/melting_temperature.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "../test_support.h"
#include "engine/text/number_format.h"

namespace cytomarin {
namespace {

using testing::expect_action_error;
using F = TTmFormula;

constexpr const char* kOligo = "GATTTGGTTAGTATTGAGGTTGAAT";

TReactionConditions conditions(F formula, std::optional<double> salt,
                               std::optional<double> primer) {
    return {formula, salt, primer, true, {}};
}

TEST(MeltingTemperature, WorkedExamplesToFifteenDigits) {
    struct Case {
        TReactionConditions conditions;
        const char* tm;
    };
    const Case cases[] = {
        {conditions(F::WetmurSninsky, 0.1868, 0.0008), "59.7686792098655"},
        {conditions(F::None, 0.1868, 0.0008), "59.7686792098655"},
        {conditions(F::WetmurSninsky, 0.05, 0.0002), "49.2489140135939"},
        {conditions(F::BoltonMcCarthyRychlik, 0.05, std::nullopt), "46.0229020719779"},
        {conditions(F::WallaceIkatura, std::nullopt, std::nullopt), "66"},
        {conditions(F::ChanHenJac, std::nullopt, std::nullopt), "51.124"},
    };
    // format_general holds fifteen significant digits, so the check is exact to that precision and
    // blind below it.
    for (const auto& c : cases) {
        EXPECT_EQ(format_general(Tm_by_formula(kOligo, c.conditions)), c.tm)
            << testing::formula_label(c.conditions.formula);
    }
}

TEST(MeltingTemperature, DegenerateAndOtherLetters) {
    const auto ws = conditions(F::WetmurSninsky, 0.1868, 0.0008);
    // A degenerate letter removes the two dinucleotides it takes part in...
    EXPECT_EQ(Temp1_W_S("ACYGT", ws), Temp1_W_S("AC GT", ws));
    EXPECT_NE(Temp1_W_S("ACYGT", ws), Temp1_W_S("ACGT", ws));
    // ...lengthens the oligo for the GC formulas without adding to a count...
    const auto bmr = conditions(F::BoltonMcCarthyRychlik, 0.05, std::nullopt);
    // Y raises the length in the 675/length term from 4 to 5 while the G and C count stays, so the
    // difference is 168.75 - 135 = 33.75.
    EXPECT_DOUBLE_EQ(Temp2_Bol_McC("ACGTY", bmr) - Temp2_Bol_McC("ACGT", bmr),
                     675.0 / 4 - 675.0 / 5);
    // GGCCY has 4 G or C over 5 letters: 64.9 + 41 * (4 - 16.4) / 5 = 64.9 - 101.68 = -36.78.
    EXPECT_DOUBLE_EQ(Temp4_C_H_J("GGCCY"), 64.9 + 41 * (4 - 16.4) / 5);
    // ...and adds nothing to Wallace-Ikatura, which counts upper-case letters only.
    EXPECT_EQ(Temp3_W_I("ACGTY"), 12);
    EXPECT_EQ(Temp3_W_I("acgt"), 0);
    // The nearest-neighbour and GC formulas read lower case as upper case.
    EXPECT_EQ(Temp1_W_S("gatttgg", ws), Temp1_W_S("GATTTGG", ws));
    EXPECT_EQ(Temp2_Bol_McC("gatttgg", bmr), Temp2_Bol_McC("GATTTGG", bmr));
}

TEST(MeltingTemperature, OligosWithoutGOrCAndLongOligos) {
    const auto bmr = conditions(F::BoltonMcCarthyRychlik, 0.05, std::nullopt);
    EXPECT_DOUBLE_EQ(Temp2_Bol_McC("AATT", bmr), 81.5 + 16.6 * std::log10(0.05) - 675.0 / 4);
    EXPECT_DOUBLE_EQ(Temp4_C_H_J("AATT"), 64.9 + 41 * (-16.4) / 4);
    // Only the first 50 letters are searched for G and C; all 60 divide.
    const std::string long_oligo = std::string(50, 'A') + std::string(10, 'G');
    // All ten Gs lie past letter 50, so the count is 0 over a length of 60: 64.9 - 672.4 / 60 ≈
    // 53.69.
    EXPECT_DOUBLE_EQ(Temp4_C_H_J(long_oligo), 64.9 + 41 * (-16.4) / 60);
}

TEST(MeltingTemperature, FailuresStopWithTheirMessages) {
    struct Case {
        const char* name;
        std::function<void()> compute;
        const char* message;
    };
    // Both helpers return deferred calls, so each case throws only inside expect_action_error.
    const auto ws = [](std::optional<double> salt, std::optional<double> primer) {
        return [=] { Temp1_W_S(kOligo, conditions(F::WetmurSninsky, salt, primer)); };
    };
    const auto bmr = [](std::optional<double> salt, const char* oligo) {
        return [=] { Temp2_Bol_McC(oligo, conditions(F::BoltonMcCarthyRychlik, salt, 0.0008)); };
    };
    // Unset values fail as the parse of empty text, zero as a division by zero, and negative as an
    // invalid operation.
    const Case cases[] = {
        {"unset salt", ws(std::nullopt, 0.0008), "'' is not a valid floating point value"},
        {"unset primer", ws(0.1868, std::nullopt), "'' is not a valid floating point value"},
        {"zero salt", ws(0, 0.0008), "Floating point division by zero"},
        {"zero primer", ws(0.1868, 0), "Floating point division by zero"},
        {"negative salt", ws(-1, 0.0008), "Invalid floating point operation"},
        // Here the salt quotient would be positive again; a negative salt still fails.
        {"very negative salt", ws(-2, 0.0008), "Invalid floating point operation"},
        {"negative primer", ws(0.1868, -1), "Invalid floating point operation"},
        {"BMR unset salt", bmr(std::nullopt, kOligo), "'' is not a valid floating point value"},
        {"BMR zero salt", bmr(0, kOligo), "Floating point division by zero"},
        {"BMR negative salt", bmr(-0.05, kOligo), "Invalid floating point operation"},
        {"BMR empty oligo", bmr(0.05, ""), "Floating point division by zero"},
        {"CHJ empty oligo", [] { Temp4_C_H_J(""); }, "Floating point division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_action_error(c.compute, c.message);
    }
}

TEST(TmCalculator, GivesTheRoutinesValuesAndFailures) {
    std::mt19937 rng(29);
    const TReactionConditions valid[] = {
        conditions(F::None, 0.1868, 0.0008),
        conditions(F::WetmurSninsky, 0.05, 0.0002),
        conditions(F::BoltonMcCarthyRychlik, 0.05, std::nullopt),
        conditions(F::WallaceIkatura, std::nullopt, std::nullopt),
        conditions(F::ChanHenJac, std::nullopt, std::nullopt),
    };
    for (const auto& c : valid) {
        TmCalculator tm(c);
        for (int i = 0; i < 300; ++i) {
            // Oligos of 1 to 45 letters mixing both cases and N, so the per-letter rules are
            // compared as well.
            const std::string oligo = testing::random_text(rng, "ACGTacgtN", 1 + i % 45);
            ASSERT_EQ(tm(oligo), Tm_by_formula(oligo, c)) << oligo;
        }
    }
    const TReactionConditions failing[] = {
        conditions(F::WetmurSninsky, std::nullopt, 0.0008),
        conditions(F::WetmurSninsky, 0.1868, std::nullopt),
        conditions(F::WetmurSninsky, 0, 0.0008),
        conditions(F::WetmurSninsky, -2, 0.0008),
        conditions(F::WetmurSninsky, 0.1868, 0),
        conditions(F::WetmurSninsky, -1, -1),
    };
    // Each expected message comes from Temp1_W_S itself, so TmCalculator must fail the same way
    // without the test fixing the text.
    for (const auto& c : failing) {
        std::string expected;
        try {
            Temp1_W_S(kOligo, c);
        } catch (const ActionError& e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty());
        TmCalculator tm(c);
        expect_action_error([&] { tm(std::string_view(kOligo)); }, expected);
    }
}

}  // namespace
}  // namespace cytomarin

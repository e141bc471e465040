// A pair check in the design: a pair that fails leaves its place to the next one, the
// products of those that pass are reported, and what the check says about a failing pair
// reaches the person once per record.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include "engine/design.h"
#include "engine/run/pair_check.h"

namespace cytomarin {
namespace {

std::string test_text(const std::string& name) {
    std::ifstream in(std::string(CYTOMARIN_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Judges every pair by a rule of the test.
class RuledCheck : public PairCheck {
  public:
    explicit RuledCheck(std::function<PairVerdict(const DisplayedPrimers&)> rule)
        : rule_(std::move(rule)) {}
    std::vector<PairVerdict> judge(const std::vector<DisplayedPrimers>& pairs) override {
        std::lock_guard lock(mutex_);
        std::vector<PairVerdict> verdicts;
        for (const DisplayedPrimers& pair : pairs)
            verdicts.push_back(rule_(pair));
        return verdicts;
    }

  private:
    std::function<PairVerdict(const DisplayedPrimers&)> rule_;
    std::mutex mutex_;
};

DesignRequest request(const std::string& text, bool option_a) {
    DesignRequest r;
    r.text = text;
    if (option_a) r.regions = RegionBounds{"1", "200", "350", "600"};
    return r;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(PairCheckInADesign, PassingPairsAreTheSamePairsWithTheirProducts) {
    for (const bool option_a : {true, false}) {
        const DesignResult plain = design(request(test_text("plant_like_1.txt"), option_a));
        RuledCheck check([](const DisplayedPrimers&) { return PairVerdict{true, 7, ""}; });
        DesignRequest checked_request = request(test_text("plant_like_1.txt"), option_a);
        checked_request.check = &check;
        const DesignResult checked = design(checked_request);
        const auto& pairs = checked.records.front().pairs;
        ASSERT_EQ(pairs.size(), plain.records.front().pairs.size());
        ASSERT_FALSE(pairs.empty());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(pairs[i].forward, plain.records.front().pairs[i].forward);
            EXPECT_EQ(pairs[i].products, 7u);
        }
        EXPECT_EQ(occurrences(checked.reports.short_report,
                              "bp.\r\nProducts in the converted genome: 7\r\n"),
                  pairs.size());
        // The long report has no such line.
        EXPECT_EQ(checked.reports.long_report, plain.reports.long_report);
    }
}

TEST(PairCheckInADesign, AFailingPairLeavesItsPlaceToTheNextOne) {
    const DesignResult plain = design(request(test_text("plant_like_1.txt"), true));
    const auto& shown = plain.records.front().pairs;
    ASSERT_EQ(shown.size(), 5u);
    // The first two pairs shown without the check fail it.
    const std::set<std::string> failing = {shown[0].forward + shown[0].reverse,
                                           shown[1].forward + shown[1].reverse};
    RuledCheck check([&](const DisplayedPrimers& p) {
        return failing.contains(p.forward + p.reverse) ? PairVerdict{false, 3, ""}
                                                       : PairVerdict{true, 1, ""};
    });
    DesignRequest checked_request = request(test_text("plant_like_1.txt"), true);
    checked_request.check = &check;
    const DesignResult checked = design(checked_request);
    const auto& pairs = checked.records.front().pairs;
    ASSERT_EQ(pairs.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pairs[i].forward, shown[i + 2].forward);
        EXPECT_EQ(pairs[i].reverse, shown[i + 2].reverse);
        EXPECT_EQ(pairs[i].block, static_cast<int>(i + 1));
    }
}

TEST(PairCheckInADesign, WhatTheCheckSaysReachesEachRecordOnce) {
    // Two records that make pairs, and MSP sets, without the check.
    const std::string text = ">one\n" + test_text("plant_like_1.txt") + "\n>two\n" +
                             test_text("plant_like_1.txt") + "\n";
    RuledCheck check([](const DisplayedPrimers&) {
        return PairVerdict{false, std::nullopt, "too many"};
    });
    struct Case {
        Assay assay;
        std::string all_taken;  // the record's note
        std::string report;     // the line in place of the no-pair line
    };
    for (const Case& c : {
             Case{Assay::Bsp, ": no pair passed the specificity check (",
                  "No primer pair passed the specificity check: it turned down"},
             Case{Assay::Msp, ": no MSP set passed the specificity check (",
                  "No MSP set passed the specificity check: it turned down"},
         }) {
        DesignRequest checked_request = request(text, false);
        checked_request.variant = TDesignVariant::MammalSelective;
        checked_request.settings.assay = c.assay;
        checked_request.check = &check;
        const DesignResult result = design(checked_request);
        ASSERT_FALSE(result.failure);
        ASSERT_EQ(result.records.size(), 2u);
        // Each note names its record; then the record says that the check took everything.
        for (const RecordResult& record : result.records) {
            EXPECT_TRUE(record.pairs.empty());
            const std::string name(header_name(record.header));
            ASSERT_EQ(record.messages.size(), 2u) << c.all_taken;
            EXPECT_EQ(record.messages[0],
                      (UserMessage{MessageKind::Information, name + ": too many"}));
            EXPECT_TRUE(record.messages[1].text.starts_with(name + c.all_taken))
                << record.messages[1].text;
            std::string report;
            for (const Reports& piece : record.texts)
                report += piece.short_report;
            EXPECT_NE(report.find(c.report), std::string::npos) << c.report;
        }
    }
}

// MSP sets: each pair of a set is checked alone; a set one of whose pairs fails leaves its
// place to the next, and the products of both pairs are reported.
TEST(PairCheckInADesign, EachPairOfAnMspSetIsCheckedAlone) {
    DesignRequest r = request(test_text("plant_like_1.txt"), true);
    r.variant = TDesignVariant::MammalSelective;
    r.regions = RegionBounds{"1", "300", "100", "600"};
    r.settings.assay = Assay::Msp;
    r.settings.explain = true;
    const DesignResult plain = design(r);
    const auto& shown = plain.records.front().pairs;
    ASSERT_EQ(shown.size(), 10u);

    // The methylated pair of the first set fails: the sets move up by one.
    RuledCheck check([&](const DisplayedPrimers& p) {
        return p.forward == shown[0].forward && p.reverse == shown[0].reverse
                   ? PairVerdict{false, 3, ""}
                   : PairVerdict{true, 1, ""};
    });
    DesignRequest checked_request = r;
    checked_request.check = &check;
    const DesignResult checked = design(checked_request);
    ASSERT_FALSE(checked.failure) << checked.failure->text;
    const auto& pairs = checked.records.front().pairs;
    ASSERT_EQ(pairs.size(), 10u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(pairs[i].forward, shown[i + 2].forward);
        EXPECT_EQ(pairs[i].reverse, shown[i + 2].reverse);
        EXPECT_EQ(pairs[i].products, 1u);
    }
    const DesignExplanation& explained = checked.records.front().explanations.front();
    EXPECT_EQ(explained.pairs->removed[static_cast<std::size_t>(PairRule::Specificity)], 1u);
    EXPECT_EQ(occurrences(checked.reports.short_report, "Products in the converted genome: 1"),
              10u);
}

}  // namespace
}  // namespace cytomarin

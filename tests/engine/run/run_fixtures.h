/*
 * Test doubles and builders shared by the run tests: two observers that keep what a run tells
 * them, a sink that keeps both result files in memory, and helpers that prepare the plant-like
 * test data or build a batch text.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../test_support.h"
#include "engine/run/record_result.h"
#include "engine/run/report_pair.h"
#include "engine/run/result_sink.h"
#include "engine/run/run_observer.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin::testing {

struct RecordingObserver : RunObserver {
    std::vector<UserMessage> messages;
    std::vector<std::size_t> records;
    void show_message(const UserMessage& message) override { messages.push_back(message); }
    // Keeps each count that record_done reports, in order.
    void record_done(std::size_t count) override { records.push_back(count); }
};

// The pairs each batch record reported, by record number.
struct PairsObserver : RunObserver {
    std::map<std::size_t, std::vector<ReportedPair>> pairs;
    void show_message(const UserMessage&) override {}
    // A later record with the same number replaces the earlier pairs.
    void record_designed(const RecordResult& record) override {
        pairs[record.number] = record.pairs;
    }
};

struct MemorySink : ResultSink {
    std::string short_file;
    std::string long_file;
    // Holds one entry per append_short call, so tests can count writes as well as read the joined
    // text.
    std::vector<std::string> short_appends;
    void append_short(std::string_view text) override {
        short_file += text;
        short_appends.emplace_back(text);
    }
    void append_long(std::string_view text) override { long_file += text; }
};

// The 600 plant-like bases of tests/data, cleaned and converted for a variant.
inline PreparedSequences plant_like(TDesignVariant variant, int number = 1) {
    const std::string raw = test_data("plant_like_" + std::to_string(number) + ".txt");
    return prepare_sequences(raw, variant, raw.size());
}

// A batch text of records "name" + bases, lines ending CR LF.
inline std::string batch_text(const std::vector<std::pair<std::string, std::string>>& records) {
    std::string text;
    // Each record ends with CR LF and a blank line.
    for (const auto& [header, bases] : records)
        text += ">" + header + "\r\n" + bases + "\r\n\r\n";
    return text;
}

}  // namespace cytomarin::testing

#include "engine/run/record_pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/run/record_result.h"

namespace cytomarin {
namespace {

// Writes a record's output after what waits in `reports` and tells the observer.
void write_in_order(std::size_t number, RecordOutput output, Reports& reports, ResultSink& sink,
                    RunObserver& observer) {
    RecordResult result;
    result.number = number;
    result.header = std::move(output.header);
    result.pairs = std::move(output.reported);
    result.explanations = std::move(output.explanations);
    for (const UserMessage& message : output.messages)
        observer.show_message(message);
    result.messages = std::move(output.messages);
    for (auto& piece : output.pieces) {
        reports.short_report += piece.text.short_report;
        reports.long_report += piece.text.long_report;
        if (!piece.written) continue;
        sink.append_short(reports.short_report);
        reports.short_report.clear();
        sink.append_long(reports.long_report);
        reports.long_report.clear();
    }
    for (auto& piece : output.pieces)
        result.texts.push_back(std::move(piece.text));
    result.text = std::move(output.text);
    result.strands = std::move(output.strands);
    result.origin = std::move(output.origin);
    observer.record_designed(result);
    observer.record_done(number);
}

// Workers take records in turn and design them; the calling thread writes their output
// in record order. Workers stay at most `window` records ahead of the writer, so memory
// stays flat.
class Pipeline {
  public:
    Pipeline(RecordSource& records, const RecordDesigner& design, std::size_t workers,
             std::size_t window, PairCheck* check)
        : records_(records), design_(design), window_(window), check_(check) {
        // Counted before they start, so that a lookup does not take them for idle.
        if (check_) check_->expect_designers(workers);
        try {
            for (std::size_t i = 0; i < workers; ++i)
                workers_.emplace_back([this] { work(); });
        } catch (...) {
            // A thread that could not start: those that did are stopped before the error
            // goes on, and no lookup waits for the others.
            if (check_) check_->expect_no_more(workers - workers_.size());
            stop();
            throw;
        }
    }

    ~Pipeline() { stop(); }

    // The output of record `number`, or nothing after the last record.
    std::optional<RecordOutput> take(std::size_t number) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return done_.contains(number) || (ended_ && taken_ < number); });
        auto found = done_.find(number);
        if (found == done_.end()) return std::nullopt;
        auto result = std::move(found->second);
        done_.erase(found);
        writing_ = number + 1;
        changed_.notify_all();
        lock.unlock();
        if (auto* error = std::get_if<std::exception_ptr>(&result)) std::rethrow_exception(*error);
        return std::get<RecordOutput>(std::move(result));
    }

  private:
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (auto& worker : workers_)
            worker.join();
        workers_.clear();
    }

    // With a check, a worker counts as designing from its start to its end, reading
    // records included, except while it waits for the writer or for a lookup: the check
    // knows whether any worker may still ask before it starts a lookup.
    void work() {
        DesigningTurn turn(check_);
        for (;;) {
            std::unique_lock lock(mutex_);
            const auto may_go_on = [&] {
                return stopping_ || ended_ || taken_ + 1 < writing_ + window_;
            };
            if (!may_go_on()) {
                lock.unlock();
                turn.pause();
                lock.lock();
                changed_.wait(lock, may_go_on);
                lock.unlock();
                turn.resume();
                continue;
            }
            if (stopping_ || ended_) return;
            std::variant<RecordOutput, std::exception_ptr> result;
            std::optional<BatchRecord> record;
            const std::size_t number = taken_ + 1;
            try {
                record = records_.next();  // the reader is used by one thread at a time
            } catch (...) {
                result = std::current_exception();
            }
            if (!record && std::holds_alternative<RecordOutput>(result)) {
                ended_ = true;
                changed_.notify_all();
                return;
            }
            taken_ = number;
            if (!record) ended_ = true;  // a reading failure ends the records too
            lock.unlock();
            if (record) {
                try {
                    result = design_(number, *record);
                } catch (...) {
                    result = std::current_exception();
                }
            }
            lock.lock();
            done_.emplace(number, std::move(result));
            changed_.notify_all();
        }
    }

    RecordSource& records_;
    const RecordDesigner& design_;
    const std::size_t window_;
    PairCheck* check_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::size_t, std::variant<RecordOutput, std::exception_ptr>> done_;
    std::size_t taken_ = 0;
    std::size_t writing_ = 1;
    bool ended_ = false;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace

void run_records(RecordSource& records, const RecordDesigner& design, std::size_t jobs,
                 Reports& reports, ResultSink& sink, RunObserver& observer, PairCheck* check) {
    if (jobs <= 1 && !check) {
        std::size_t number = 0;
        while (auto record = records.next()) {
            ++number;
            write_in_order(number, design(number, *record), reports, sink, observer);
        }
        return;
    }
    // Records waiting for a check's lookup keep their threads, so that the design stays
    // straight code; the check lets `jobs` of them work at a time.
    const std::size_t workers = check ? std::max(jobs, check->records_at_once()) : jobs;
    Pipeline pipeline(records, design, workers, check ? 2 * workers : 4 * jobs, check);
    for (std::size_t number = 1;; ++number) {
        auto output = pipeline.take(number);
        if (!output) return;
        write_in_order(number, std::move(*output), reports, sink, observer);
    }
}

}  // namespace cytomarin

#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/report_pair.h"

namespace cytomarin {

// What a check of a pair against a genome says about it.
struct PairVerdict {
    bool passes = true;
    // The products the pair makes; none when they could not all be counted.
    std::optional<std::size_t> products;
    // Why a pair fails other than by its count, told to the person.
    std::string note;
};

// What a check says about failing pairs is told once, however many pairs it concerns.
template <class Note>
void add_once(std::vector<Note>& notes, const Note& note) {
    if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

// Checks pairs before a run reports them. A batch run designs many records at once and
// each asks in turn; a check may hold a record until the others have asked too, so that
// one lookup serves them all.
class PairCheck {
  public:
    virtual ~PairCheck() = default;
    // The verdicts on pairs, given as displayed, in their order.
    virtual std::vector<PairVerdict> judge(const std::vector<DisplayedPrimers>& pairs) = 0;

    // Records a batch run should design at once, each on its own thread.
    virtual std::size_t records_at_once() const { return 1; }
    // A batch run's threads: `count` of them will start designing soon; each one begins
    // or ends designing (it may wait for its turn to begin). `judge` is only called
    // between the two on such threads.
    virtual void expect_designers(std::size_t /*count*/) {}
    // Of the threads expected, `count` will not come after all.
    virtual void expect_no_more(std::size_t /*count*/) {}
    virtual void start_designing() {}
    virtual void stop_designing() {}
};

// Makes the check against the converted genome prepared in a folder, to run on `jobs`
// threads; an error if the folder holds none. Front ends that have no such check pass none.
using PairCheckFactory = std::function<std::unique_ptr<PairCheck>(
    const std::filesystem::path& folder, std::size_t jobs)>;

// A batch run's thread designing, from its construction to its end, with pauses.
class DesigningTurn {
  public:
    explicit DesigningTurn(PairCheck* check) : check_(check) { resume(); }
    ~DesigningTurn() { pause(); }
    DesigningTurn(const DesigningTurn&) = delete;
    DesigningTurn& operator=(const DesigningTurn&) = delete;

    void pause() {
        if (check_ && designing_) check_->stop_designing();
        designing_ = false;
    }
    void resume() {
        if (check_ && !designing_) check_->start_designing();
        designing_ = true;
    }

  private:
    PairCheck* check_;
    bool designing_ = false;
};

}  // namespace cytomarin

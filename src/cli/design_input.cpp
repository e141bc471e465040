#include "cli/design_input.h"

#include <sys/stat.h>
#include <algorithm>

#include "engine/action_error.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/example_records.h"

namespace cytomarin::cli {
namespace {

// Counts the records of a regular file in one quick pass.
std::optional<std::size_t> count_records(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    try {
        PathSource raw(path);
        BoxTextSource box(raw);
        return count_batch_records(box);
    } catch (const ActionError&) {
        // Without a count the progress line shows records done only; the run itself
        // reports the failure.
        return std::nullopt;
    }
}

}  // namespace

// What was read ahead, then the rest of the source.
class DesignInput::Replay : public TextSource {
  public:
    Replay(std::string_view head, TextSource& rest) : head_(head), rest_(rest) {}
    std::size_t read(char* buffer, std::size_t capacity) override {
        if (head_.empty()) return rest_.read(buffer, capacity);
        const std::size_t n = std::min(capacity, head_.size());
        std::copy_n(head_.data(), n, buffer);
        head_.remove_prefix(n);
        return n;
    }

  private:
    std::string_view head_;
    TextSource& rest_;
};

DesignInput::DesignInput(const std::string& path, bool example) {
    if (example) {
        raw_ = std::make_unique<StringSource>(example_records());
        StringSource records(example_records());
        record_total_ = count_batch_records(records);
    } else if (path.empty() || path == "-") {
        raw_ = std::make_unique<FileSource>(stdin, "standard input");
    } else {
        raw_ = std::make_unique<PathSource>(path);
    }
    box_ = std::make_unique<BoxTextSource>(*raw_);
    // Read until a header line shows up or the text ends.
    char buffer[1 << 16];
    while (!multi_record_) {
        const std::size_t n = box_->read(buffer, sizeof buffer);
        if (n == 0) break;
        head_.append(buffer, n);
        multi_record_ = holds_header_line(head_);
    }
    replay_ = std::make_unique<Replay>(head_, *box_);
    // A named file of records is counted first, for the progress line.
    if (multi_record_ && !example && !path.empty() && path != "-") {
        record_total_ = count_records(path);
    }
}

DesignInput::~DesignInput() = default;

std::string DesignInput::paste_text() {
    return read_all(*replay_);
}

TextSource& DesignInput::records() {
    return *replay_;
}

}  // namespace cytomarin::cli

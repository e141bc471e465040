#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/text_source.h"

namespace cytomarin::cli {

// The design command's input in the form a box holds it (single-byte, CR LF): one
// sequence to paste, read whole, or a multi-record text, handed on as a stream so that
// inputs of any size pass in little memory.
class DesignInput {
  public:
    // FILE, standard input for "" or "-", or the built-in example records.
    DesignInput(const std::string& path, bool example);
    ~DesignInput();
    DesignInput(const DesignInput&) = delete;
    DesignInput& operator=(const DesignInput&) = delete;

    // A header line (one that begins with ">") makes the text a multi-record one.
    bool multi_record() const { return multi_record_; }
    // Paste mode: the whole text.
    std::string paste_text();
    // Batch mode: the records' text, from its beginning.
    TextSource& records();
    // How many records a regular file or the examples hold, when it can be counted.
    std::optional<std::size_t> record_total() const { return record_total_; }

  private:
    class Replay;

    std::unique_ptr<TextSource> raw_;
    std::unique_ptr<BoxTextSource> box_;
    std::unique_ptr<Replay> replay_;
    std::string head_;  // what was read to tell the two kinds apart
    bool multi_record_ = false;
    std::optional<std::size_t> record_total_;
};

}  // namespace cytomarin::cli

#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/run/record_result.h"
#include "engine/setup/design_variant.h"

namespace cytomarin::front {

// The map of a record as the command line draws it.
std::string record_map(TDesignVariant variant, const RecordResult& record);

// One self-contained page, written as records come: per record its map and a table of
// its pairs. Nothing on it comes from elsewhere; `finish` ends it, or after an error the
// destructor does.
class HtmlPage {
  public:
    HtmlPage(const std::filesystem::path& path, TDesignVariant variant);
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    void add(const RecordResult& record);
    // Ends the page and makes sure all of it reached the file; nothing after a failed write.
    void finish();

  private:
    void check();

    std::filesystem::path path_;
    TDesignVariant variant_;
    std::ofstream out_;
    bool finished_ = false;
    bool failed_ = false;
};

// Makes the folder of the maps, unless it is there, before anything is designed: a run
// either writes every map asked for or stops before its first row.
void make_map_folder(const std::filesystem::path& directory);

// Writes DIR/NNNN.svg, NNNN the record number with four digits at least, into a folder
// that make_map_folder made.
void write_map_file(const std::filesystem::path& directory, TDesignVariant variant,
                    const RecordResult& record);

}  // namespace cytomarin::front

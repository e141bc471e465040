#pragma once

#include <filesystem>

namespace cytomarin {

// A folder only this user can enter, under TMPDIR (or /tmp), removed with everything in
// it when the owner goes, also when an error ends its work.
class PrivateFolder {
  public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace cytomarin

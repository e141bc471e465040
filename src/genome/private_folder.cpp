#include "genome/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/action_error.h"

namespace cytomarin {

PrivateFolder::PrivateFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        (base && *base ? std::string(base) : std::string("/tmp")) + "/cytomarin-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder with mode 0700.
    if (!mkdtemp(name.data())) {
        throw ActionError("cannot make a temporary folder in " +
                          pattern.substr(0, pattern.rfind('/')) + ": " + std::strerror(errno));
    }
    // Absolute, so that no path in it is read as a program's option.
    path_ = std::filesystem::absolute(name.data());
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace cytomarin

#include "engine/text/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/action_error.h"
#include "engine/text/text_source.h"

namespace cytomarin {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw ActionError(path.string() + ": " + std::strerror(error));
}

}  // namespace

std::string read_text_file(const std::filesystem::path& path) {
    PathSource input(path);
    return read_all(input);
}

void write_text_file(const std::filesystem::path& path, std::string_view text) {
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    // Without a place beside it the file is named in the message, not the helper file.
    if (file < 0) fail(path, errno);
    const auto give_up = [&](int error) {
        ::close(file);
        ::unlink(temporary.c_str());
        fail(path, error);
    };
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(file, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            give_up(errno);
        }
        done += static_cast<std::size_t>(written);
    }
    // A new file is private to its maker; the saved one is readable like any other.
    if (::fchmod(file, 0644) != 0 || ::fsync(file) != 0) give_up(errno);
    if (::close(file) != 0) {
        ::unlink(temporary.c_str());
        fail(path, errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
}

}  // namespace cytomarin

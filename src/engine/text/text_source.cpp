#include "engine/text/text_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/action_error.h"
#include "engine/text/code_page.h"

namespace cytomarin {
namespace {

constexpr std::size_t kPiece = 1 << 16;

// How many bytes at the end of `text` begin a UTF-8 character that is not complete yet.
std::size_t unfinished_tail(std::string_view text) {
    const std::size_t look = std::min<std::size_t>(3, text.size());
    for (std::size_t back = 1; back <= look; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

// How many bytes at the end of `text` are a CR whose LF may still come: the CR and any
// byte-order marks after it, which the conversion drops so that the two meet.
std::size_t unfinished_line_break(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t end = text.size();
    while (end >= kByteOrderMark.size() &&
           text.substr(end - kByteOrderMark.size(), kByteOrderMark.size()) == kByteOrderMark)
        end -= kByteOrderMark.size();
    return end > 0 && text[end - 1] == '\r' ? text.size() - end + 1 : 0;
}

std::FILE* open_for_reading(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        const int error = errno;  // before anything else may set it
        throw ActionError(path.string() + ": " + std::strerror(error));
    }
    return file;
}

}  // namespace

PathSource::PathSource(const std::filesystem::path& path)
    : file_(open_for_reading(path)), source_(file_.get(), path.string()) {}

std::size_t StringSource::read(char* buffer, std::size_t capacity) {
    const std::size_t n = std::min(capacity, text_.size());
    std::copy_n(text_.data(), n, buffer);
    text_.remove_prefix(n);
    return n;
}

std::size_t FileSource::read(char* buffer, std::size_t capacity) {
    const std::size_t n = std::fread(buffer, 1, capacity, file_);
    if (n == 0 && std::ferror(file_)) throw ActionError(name_ + ": " + std::strerror(errno));
    return n;
}

std::size_t BoxTextSource::read(char* buffer, std::size_t capacity) {
    while (handed_ == converted_.size() && !ended_) {
        std::string raw = std::move(carry_);
        carry_.clear();
        const std::size_t had = raw.size();
        raw.resize(had + kPiece);
        const std::size_t got = utf8_.read(raw.data() + had, kPiece);
        raw.resize(had + got);
        ended_ = got == 0;
        if (!ended_) {
            // Hold back what the next piece may complete: part of a character, and a CR
            // whose LF may follow.
            std::size_t keep = unfinished_tail(raw);
            keep += unfinished_line_break(std::string_view(raw).substr(0, raw.size() - keep));
            carry_.assign(raw, raw.size() - keep, keep);
            raw.resize(raw.size() - keep);
        }
        converted_ = with_crlf_line_breaks(utf8_to_cp1252(raw));
        handed_ = 0;
    }
    const std::size_t n = std::min(capacity, converted_.size() - handed_);
    std::copy_n(converted_.data() + handed_, n, buffer);
    handed_ += n;
    return n;
}

std::string read_all(TextSource& source) {
    std::string text;
    char buffer[kPiece];
    while (const std::size_t n = source.read(buffer, sizeof buffer))
        text.append(buffer, n);
    return text;
}

}  // namespace cytomarin

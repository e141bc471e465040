/*
 * Replaces std::cout's buffer with one that writes straight to file descriptor 1 through a 64 KiB
 * array, and records the errno of the first write that fails. The constructor installs it; the
 * destructor flushes and restores the previous buffer. flush_standard_output flushes std::cout,
 * then turns a recorded error or a failed stream state into an ActionError.
 */
#include "front/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/action_error.h"

namespace cytomarin::front {

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(this)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() {
    sync();
    std::cout.rdbuf(previous_);
}

bool StandardOutput::write_out() {
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    // The buffer is reset before writing, so bytes pending when a write fails are dropped, not
    // retried.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // After a failure nothing more is written: the output has a hole already.
    while (left > 0 && error_ == 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, left);
        // A write cut short by a signal before any byte went out is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write returning 0 is stored as EIO, so error_ becomes non-zero in every failure.
            error_ = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    // c goes into the freshly emptied buffer; eof only asks for a flush.
    if (!write_out()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardOutput::sync() {
    return write_out() ? 0 : -1;
}

void flush_standard_output() {
    std::cout.flush();
    // The cast gives null when another buffer is installed; then only the stream state is checked.
    const auto* output = dynamic_cast<const StandardOutput*>(std::cout.rdbuf());
    const int error = output ? output->error() : 0;
    if (error != 0 || !std::cout) {
        throw ActionError(std::string("cannot write to standard output: ") +
                          (error ? std::strerror(error) : "the write failed"));
    }
}

}  // namespace cytomarin::front

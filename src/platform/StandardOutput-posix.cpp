// The process's standard output and error as streams that keep the cause of a failed write, over write(2).
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/StandardOutput.h"

namespace tessivane::platform {

// A streambuf over one file descriptor: text fills a 64 KiB array, and overflow or sync hands it
// to write(2), keeping the first failure's errno.
class StandardOutput::Buffer final : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

    std::error_code Error() const { return error_; }

protected:
    // Runs when the array is full: drains it, then puts c first in the emptied array.
    int_type overflow(int_type c) override {
        if (!Drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    // Writes what is buffered; after a failure nothing more is written and every call fails.
    bool Drain() {
        const char* from = pbase();
        while (!error_ && from < pptr()) {
            const ssize_t written = ::write(fd_, from, static_cast<std::size_t>(pptr() - from));
            // A write cut by a signal is retried; a short count moves from on, so 70 of 100 bytes
            // written leaves 30.
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                error_ = {errno, std::generic_category()};
            } else {
                from += written;
            }
        }
        // Reset even after a failure, so unwritten bytes are dropped, not retried.
        setp(bytes_.data(), bytes_.data() + bytes_.size());
        return !error_;
    }

    int fd_;
    std::array<char, 1 << 16> bytes_{};
    std::error_code error_;
};

StandardOutput::StandardOutput(StandardStream stream)
    : std::ostream(nullptr),
      buffer_(std::make_unique<Buffer>(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO)) {
    rdbuf(buffer_.get());
    // Error output drains after every insertion, so nothing waits in the buffer.
    if (stream == StandardStream::Error) {
        setf(std::ios::unitbuf);
    }
}

StandardOutput::~StandardOutput() {
    flush();
}

std::error_code StandardOutput::Error() const {
    return buffer_->Error();
}

// EPIPE: the pipe's reader closed its end.
bool StandardOutput::ReaderGone() const {
    return Error() == std::errc::broken_pipe;
}

}  // namespace tessivane::platform

// A whole file's pieces gathered before they are written: the same on every system, around its calls.
#include "platform/BufferedWholeFile.h"

namespace tessivane::platform {
namespace {

// What a file that is no longer open answers: why it was closed, when a step failed.
std::error_code Closed(const std::error_code& failed) {
    return failed ? failed : std::make_error_code(std::errc::bad_file_descriptor);
}

}  // namespace

std::error_code BufferedWholeFile::Append(std::string_view bytes) {
    if (failed_ || !IsOpen()) {
        return Closed(failed_);
    }
    if (buffer_.size() + bytes.size() <= kBuffer) {
        buffer_.append(bytes);
        return {};
    }
    Flush();
    if (!failed_ && bytes.size() >= kBuffer) {
        Fail(Write(bytes));
    } else if (!failed_) {
        buffer_.assign(bytes);
    }
    return failed_;
}

std::error_code BufferedWholeFile::Commit() {
    if (!IsOpen()) {
        return Closed(failed_);
    }
    Flush();
    Place();
    return failed_;
}

void BufferedWholeFile::Abandon() {
    if (IsOpen()) {
        Drop();
        Fail(std::make_error_code(std::errc::operation_canceled));
    }
}

void BufferedWholeFile::Fail(std::error_code cause) {
    if (!failed_) {
        failed_ = cause;
    }
}

void BufferedWholeFile::Flush() {
    if (!buffer_.empty() && !failed_) {
        Fail(Write(buffer_));
    }
    buffer_.clear();
}

}  // namespace tessivane::platform

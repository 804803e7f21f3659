// The system's side of a standard stream over write(2): bytes as they are, to a file descriptor.
#include <unistd.h>

#include <cerrno>

#include "platform/StandardSink.h"

namespace tessivane::platform {
namespace {

class DescriptorSink final : public StandardSink {
public:
    explicit DescriptorSink(int fd) : fd_(fd) {}

    // isatty returns 1 only for a terminal and 0 otherwise.
    bool IsTerminal() const override { return ::isatty(fd_) == 1; }

    // Bytes go out unchanged, so a character split across two writes still reaches the descriptor
    // as one byte stream.
    bool TakesWholeCharacters() const override { return false; }

    // write may take fewer bytes than asked, so the loop sends the rest. A call a signal
    // interrupted is retried, and any other errno is returned in the generic category, so EPIPE
    // compares equal to std::errc::broken_pipe.
    std::error_code Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                return {errno, std::generic_category()};
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<StandardSink> OpenStandardSink(StandardStream stream) {
    // The process's descriptor 1 or 2, not a duplicate.
    return std::make_unique<DescriptorSink>(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO);
}

}  // namespace tessivane::platform

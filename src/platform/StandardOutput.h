// The process's standard output as a stream that keeps the cause of a failed write.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <system_error>

namespace tessivane::platform {

/// std::cout hides why a write failed; this stream writes the process's standard output itself,
/// bytes as they are, so that a full disk, a closed descriptor or a broken pipe is seen and named.
class StandardOutput final : public std::ostream {
public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    /// Why the first write that failed failed; empty while everything went out.
    std::error_code Error() const;
    /// Whether that cause is a reader that went away, which a program ends on quietly.
    bool ReaderGone() const;

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace tessivane::platform

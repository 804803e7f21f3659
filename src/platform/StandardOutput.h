// The process's standard output and error as streams that keep the cause of a failed write.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <system_error>

namespace tessivane::platform {

/// The two streams a program writes its text to.
enum class StandardStream { Output, Error };

/// std::cout hides why a write failed; this stream writes the process's standard output (or error)
/// itself, bytes as they are, so that a full disk, a closed descriptor or a broken pipe is seen and
/// named. The text is UTF-8; where the stream is a Windows console, which takes UTF-16 to show
/// Chinese whatever its code page, it is written as such. The error stream writes what it is given
/// at once, as std::cerr does.
class StandardOutput final : public std::ostream {
public:
    explicit StandardOutput(StandardStream stream);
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

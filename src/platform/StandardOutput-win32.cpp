// The process's standard output and error as streams that keep the cause of a failed write, over
// WriteFile, or WriteConsoleW where the stream is a console.
#include <windows.h>

#include <array>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/StandardOutput.h"
#include "platform/SystemError-win32.h"

namespace tessivane::platform {
namespace {

// The bytes up to the end of the last whole UTF-8 character: a character cut by the buffer's end
// waits for the rest.
std::size_t WholeCharacters(const char* bytes, std::size_t size) {
    std::size_t start = size;
    while (start > 0 && size - start < 3 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) {
        --start;
    }
    if (start == 0) {
        return size;
    }
    const auto lead = static_cast<unsigned char>(bytes[start - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return size - (start - 1) < length ? start - 1 : size;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

class StandardOutput::Buffer final : public std::streambuf {
public:
    explicit Buffer(HANDLE handle) : handle_(handle), console_(IsConsole(handle)) {
        setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

    std::error_code Error() const { return error_; }

    // What waits for the rest of its character is written as it is when nothing more comes.
    void Finish() {
        Drain();
        if (!error_ && pptr() > pbase()) {
            Write(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        }
        setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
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
    // Writes what is buffered, a character cut at its end kept back for a console; after a failure
    // nothing more is written and every call fails.
    bool Drain() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t whole = console_ ? WholeCharacters(pbase(), size) : size;
        if (!error_) {
            Write(pbase(), whole);
        }
        const std::size_t kept = error_ ? 0 : size - whole;
        std::memmove(bytes_.data(), pbase() + whole, kept);
        setp(bytes_.data(), bytes_.data() + bytes_.size());
        pbump(static_cast<int>(kept));
        return !error_;
    }

    void Write(const char* from, std::size_t size) {
        if (console_) {
            ToConsole(Utf8ToUtf16(std::string_view(from, size)));
            return;
        }
        while (!error_ && size > 0) {
            DWORD written = 0;
            if (!WriteFile(handle_, from, static_cast<DWORD>(size), &written, nullptr)) {
                error_ = LastWin32Error();
            }
            from += written;
            size -= written;
        }
    }

    void ToConsole(std::u16string_view text) {
        while (!error_ && !text.empty()) {
            DWORD written = 0;
            if (!WriteConsoleW(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
                error_ = LastWin32Error();
            }
            text.remove_prefix(written);
        }
    }

    HANDLE handle_;
    bool console_;
    std::array<char, 1 << 16> bytes_{};
    std::error_code error_;
};

StandardOutput::StandardOutput(StandardStream stream)
    : std::ostream(nullptr),
      buffer_(std::make_unique<Buffer>(
          GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE))) {
    rdbuf(buffer_.get());
    if (stream == StandardStream::Error) {
        setf(std::ios::unitbuf);
    }
}

StandardOutput::~StandardOutput() {
    flush();
    buffer_->Finish();
}

std::error_code StandardOutput::Error() const {
    return buffer_->Error();
}

bool StandardOutput::ReaderGone() const {
    return Error() == std::errc::broken_pipe;
}

}  // namespace tessivane::platform

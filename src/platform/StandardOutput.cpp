// The process's standard output and error as streams that keep the cause of a failed write.
#include "platform/StandardOutput.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/StandardSink.h"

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

}  // namespace

class StandardOutput::Buffer final : public std::streambuf {
public:
    explicit Buffer(StandardStream stream)
        : sink_(OpenStandardSink(stream)), wholeCharacters_(sink_->TakesWholeCharacters()) {
        setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

    std::error_code Error() const { return error_; }

    // What waits for the rest of its character is written as it is when nothing more comes.
    void Finish() {
        Drain();
        if (!error_ && pptr() > pbase()) {
            error_ = sink_->Write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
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
    // Writes what is buffered, a character cut at its end kept back where the stream takes whole
    // characters only; after a failure nothing more is written and every call fails.
    bool Drain() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t whole = wholeCharacters_ ? WholeCharacters(pbase(), size) : size;
        if (!error_) {
            error_ = sink_->Write(std::string_view(pbase(), whole));
        }
        const std::size_t kept = error_ ? 0 : size - whole;
        std::memmove(bytes_.data(), pbase() + whole, kept);
        setp(bytes_.data(), bytes_.data() + bytes_.size());
        pbump(static_cast<int>(kept));
        return !error_;
    }

    std::unique_ptr<StandardSink> sink_;
    bool wholeCharacters_;
    std::array<char, 1 << 16> bytes_{};
    std::error_code error_;
};

StandardOutput::StandardOutput(StandardStream stream)
    : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(stream)) {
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

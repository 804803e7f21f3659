// A whole file's pieces gathered before they are written: the same on every system, around its calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/FileSystem.h"

namespace tessivane::platform {

/// A file written under a temporary of its folder until it is whole. Small pieces gather in a
/// buffer, so an index page of thousands of entries costs a few writes. Each system's file gives
/// the calls: the write, putting the file under its name, dropping it; its destructor calls
/// Abandon, while those calls are still there.
class BufferedWholeFile : public WholeFile {
public:
    std::error_code Append(std::string_view bytes) final;
    std::error_code Commit() final;
    void Abandon() final;

protected:
    /// The cause of the first step that failed; empty while every step went well.
    const std::error_code& Failure() const { return failed_; }
    /// Keeps the cause, unless a step failed before.
    void Fail(std::error_code cause);

private:
    /// Whether the file is still open: neither committed nor abandoned.
    virtual bool IsOpen() const = 0;
    /// Writes every byte; the cause when one could not be written.
    virtual std::error_code Write(std::string_view bytes) = 0;
    /// Closes the file, whose every byte is written, and puts it under its name (on the disk first
    /// where asked); once a step has failed (Failure), the temporary is removed instead.
    virtual void Place() = 0;
    /// Closes the file and removes the temporary.
    virtual void Drop() = 0;

    // Writes what is gathered, unless a write failed before.
    void Flush();

    static constexpr std::size_t kBuffer = std::size_t{64} << 10;

    std::string buffer_;
    std::error_code failed_;
};

}  // namespace tessivane::platform

// The system's side of a standard stream: the one call that writes it, and what it writes to.
#pragma once

#include <memory>
#include <string_view>
#include <system_error>

#include "platform/StandardOutput.h"

namespace tessivane::platform {

/// One of the process's standard streams, as its handle was when this was made. StandardOutput.cpp
/// holds what every system does with it; StandardSink-posix.cpp and -win32.cpp hold the calls.
class StandardSink {
public:
    virtual ~StandardSink() = default;

    /// Whether the stream goes to a terminal (a console on Windows), where a redrawn line makes sense.
    virtual bool IsTerminal() const = 0;
    /// Whether each write must end on a whole UTF-8 character: a Windows console, which is written
    /// UTF-16, would show a character cut between two writes as two wrong ones.
    virtual bool TakesWholeCharacters() const = 0;
    /// Writes every byte (UTF-8 text); the cause when they could not all be written.
    virtual std::error_code Write(std::string_view bytes) = 0;
};

std::unique_ptr<StandardSink> OpenStandardSink(StandardStream stream);

}  // namespace tessivane::platform

// Helpers shared by the command line's tests: paths as its arguments take them, a run's outcome.
#pragma once

#include <filesystem>
#include <string>

#include "platform/CodePage.h"

namespace tessivane::cli::testing {

/// A path as UTF-8 text, the form of the command line's arguments and messages.
inline std::string U8(const std::filesystem::path& path) {
    return platform::PathToUtf8(path);
}

/// Standard error without a run's last line, the count of the files it wrote and left unchanged:
/// for the tests that look at what else the run said.
inline std::string WithoutWrittenLine(const std::string& err) {
    const std::size_t start = err.rfind('\n', err.size() < 2 ? 0 : err.size() - 2);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    const std::string last = err.substr(from);
    const bool written = last.starts_with("tessivane-cli: ") &&
                         last.find(" written, ") != std::string::npos && last.ends_with(" unchanged\n");
    return written ? err.substr(0, from) : err;
}

/// What a run of the command line gave: its status and the text of its two streams.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

}  // namespace tessivane::cli::testing

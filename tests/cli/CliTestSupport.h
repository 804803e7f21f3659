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

/// What a run of the command line gave: its status and the text of its two streams.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

}  // namespace tessivane::cli::testing

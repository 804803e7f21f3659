// The run's options for the command line: the window's saved settings with the overrides applied.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "cli/CliArguments.h"
#include "platform/FileSystem.h"
#include "settings/OptionTable.h"

namespace tessivane::cli {

/// The options of a run and the settings folder they came from.
struct CliSettings {
    settings::GenerationOptions options;
    std::filesystem::path folder;
};

/// Reads the settings folder as the window does at start-up and applies --set, --template,
/// --left and --right. Prints one line and gives nothing when the settings file or the template
/// in use is there but cannot be read (a page made from the built-in template instead would
/// replace a good site), or when an override is unknown.
std::optional<CliSettings> LoadOptions(const CliArguments& args, platform::FileSystem& files,
                                       std::ostream& err);

}  // namespace tessivane::cli

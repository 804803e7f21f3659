// The run's options for the command line: the window's saved settings with the overrides applied.
#pragma once

#include <optional>
#include <ostream>

#include "cli/CliArguments.h"
#include "platform/FileSystem.h"
#include "settings/OptionTable.h"

namespace tessivane::cli {

/// Reads the settings folder as the window does at start-up and applies --set, --template,
/// --left and --right. Prints one line and gives nothing when the settings cannot be read or
/// an override is unknown.
std::optional<settings::GenerationOptions> LoadOptions(const CliArguments& args, platform::FileSystem& files,
                                                       std::ostream& err);

}  // namespace tessivane::cli

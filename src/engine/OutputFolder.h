// A run's output folder, made and opened once, and the names in it that no page may take.
#pragma once

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/SourceSafety.h"
#include "platform/FileSystem.h"

namespace tessivane::engine {

struct OutputFolder {
    std::filesystem::path path;
    /// The folder as it was opened: every page goes into it, whatever becomes of its path
    /// meanwhile. None when it could not be made or opened.
    std::shared_ptr<platform::Folder> folder;
    /// Then: the level that could not be made (or the folder itself), and why.
    std::filesystem::path uncreatedLevel;
    std::error_code error;
    /// It held entries when it was opened, so it may hold temporaries an earlier writer left.
    bool heldEntries = false;
    KeptNames keptNames;
};

/// Makes every missing level of the path and opens the folder. A folder that holds entries is
/// looked at for the sources and the settings files, whose names no page may take.
OutputFolder MakeOutputFolder(const std::filesystem::path& path, platform::FileSystem& files,
                              const std::vector<std::filesystem::path>& sources,
                              const std::vector<std::filesystem::path>& settings);

}  // namespace tessivane::engine

// Which sources a run's own pages could overwrite: those in the output folder and linked ones.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/RunGeneration.h"
#include "platform/FileSystem.h"

namespace tessivane::engine {

/// Looks at sources against one output folder; the sources of one folder cost one look.
class SourceSafety {
public:
    SourceSafety(platform::FileSystem& files, std::filesystem::path outputFolder);

    /// The source's folder is the output folder, where its page is named like it.
    bool InOutputFolder(const std::filesystem::path& source);
    /// In the output folder, a symbolic link, or a file with another name elsewhere.
    bool MayBeOverwritten(const std::filesystem::path& source);

private:
    platform::FileSystem& files_;
    std::filesystem::path outputFolder_;
    std::optional<platform::PathInfo> outputInfo_;  // looked at on first use
    std::filesystem::path lastParent_;              // most lists share one folder
    bool lastParentIsOutput_ = false;
};

/// Whether a source of the list lies in the folder, so that the run's pages would replace it.
bool HoldsASource(platform::FileSystem& files, const std::filesystem::path& folder, const ArticleList& list);

}  // namespace tessivane::engine

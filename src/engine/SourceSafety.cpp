// Which sources a run's own pages could overwrite: those in the output folder and linked ones.
#include "engine/SourceSafety.h"

#include <utility>

namespace tessivane::engine {

SourceSafety::SourceSafety(platform::FileSystem& files, std::filesystem::path outputFolder)
    : files_(files), outputFolder_(std::move(outputFolder)) {}

bool SourceSafety::InOutputFolder(const std::filesystem::path& source) {
    const std::filesystem::path parent =
        source.parent_path().empty() ? std::filesystem::path(".") : source.parent_path();
    if (!outputInfo_ || parent != lastParent_) {
        if (!outputInfo_) {
            outputInfo_ = files_.Classify(outputFolder_);
        }
        lastParent_ = parent;
        lastParentIsOutput_ = platform::SameFile(files_.Classify(parent), *outputInfo_);
    }
    return lastParentIsOutput_;
}

bool SourceSafety::MayBeOverwritten(const std::filesystem::path& source) {
    const platform::PathInfo info = files_.Classify(source);
    return info.isLink || info.linkCount > 1 || InOutputFolder(source);
}

bool HoldsASource(platform::FileSystem& files, const std::filesystem::path& folder, const ArticleList& list) {
    if (files.Classify(folder).kind != platform::PathKind::Folder) {
        return false;
    }
    SourceSafety safety(files, folder);
    for (const std::filesystem::path& source : list) {
        if (safety.InOutputFolder(source)) {
            return true;
        }
    }
    return false;
}

}  // namespace tessivane::engine

// Which names of an output folder hold a run's own sources, so that no page takes their place.
#include "engine/SourceSafety.h"

#include <utility>

namespace tessivane::engine {
namespace fs = std::filesystem;
namespace {

using FileId = std::pair<std::uint64_t, std::uint64_t>;  // device, inode

// Whether a source's folder is the output folder; most lists share one folder, so the last answer
// is kept.
class FolderCheck {
public:
    FolderCheck(platform::FileSystem& files, const platform::PathInfo& folder)
        : files_(files), folder_(folder) {}

    bool IsTheFolder(const fs::path& source) {
        const fs::path parent = source.parent_path().empty() ? fs::path(".") : source.parent_path();
        if (!known_ || parent != lastParent_) {
            lastParent_ = parent;
            lastIsFolder_ = platform::SameFile(files_.Classify(parent), folder_);
            known_ = true;
        }
        return lastIsFolder_;
    }

private:
    platform::FileSystem& files_;
    const platform::PathInfo& folder_;
    bool known_ = false;
    fs::path lastParent_;
    bool lastIsFolder_ = false;
};

}  // namespace

std::set<fs::path> NamesHoldingSources(platform::FileSystem& files, const fs::path& folder,
                                       const ArticleList& list) {
    const platform::PathInfo folderInfo = files.Classify(folder);
    if (folderInfo.kind != platform::PathKind::Folder) {
        return {};
    }
    std::set<fs::path> held;
    std::set<FileId> linked;  // files of sources that may have another name in the folder
    FolderCheck check(files, folderInfo);
    for (const fs::path& source : list) {
        const platform::PathInfo info = files.Classify(source);
        if (!info.Exists()) {
            continue;
        }
        if (check.IsTheFolder(source)) {
            held.insert(source.filename());
        }
        if ((info.isLink || info.linkCount > 1) && info.device == folderInfo.device) {
            linked.insert({info.device, info.inode});
        }
    }
    if (!linked.empty()) {
        files.ListFolder(folder, [&](const platform::FolderEntry& entry) {
            const platform::PathInfo info = files.Classify(entry.path);
            // A page replaces a link of its name, never what the link leads to.
            if (!info.isLink && linked.count({info.device, info.inode}) != 0) {
                held.insert(entry.path.filename());
            }
        });
    }
    return held;
}

}  // namespace tessivane::engine

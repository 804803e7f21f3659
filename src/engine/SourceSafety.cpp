// Which names of an output folder hold files a run must keep, so that no page takes their place.
#include "engine/SourceSafety.h"

#include <set>
#include <utility>

namespace tessivane::engine {
namespace fs = std::filesystem;
namespace {

using FileId = std::pair<std::uint64_t, std::uint64_t>;  // device, inode

// Whether a file's folder is the output folder; most lists share one folder, so the last answer
// is kept.
class FolderCheck {
public:
    FolderCheck(platform::FileSystem& files, const platform::PathInfo& folder)
        : files_(files), folder_(folder) {}

    bool IsTheFolder(const fs::path& file) {
        const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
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

KeptNames NamesHoldingKeptFiles(platform::FileSystem& files, platform::Folder& folder,
                                const std::vector<fs::path>& sources, const std::vector<fs::path>& settings) {
    const platform::PathInfo folderInfo = folder.Info();
    KeptNames held;
    std::map<FileId, PageRefusal> linked;  // files that may have another name in the folder
    FolderCheck check(files, folderInfo);
    const auto look = [&](const fs::path& file, PageRefusal refusal) {
        const platform::PathInfo info = files.Classify(file);
        if (!info.Exists()) {
            return;
        }
        if (check.IsTheFolder(file)) {
            held.emplace(file.filename(), refusal);
        }
        if ((info.isLink || info.linkCount > 1) && info.device == folderInfo.device) {
            linked.emplace(FileId{info.device, info.inode}, refusal);
        }
    };
    for (const fs::path& file : settings) {
        look(file, PageRefusal::HoldsSettings);
    }
    for (const fs::path& file : sources) {
        look(file, PageRefusal::HoldsSource);
    }
    if (!linked.empty()) {
        folder.ListEntries([&](const platform::FolderEntry& entry) {
            const fs::path name = entry.path.filename();
            const platform::PathInfo info = folder.Classify(name);
            // A page replaces a link of its name, never what the link leads to.
            const auto found = linked.find({info.device, info.inode});
            if (!info.isLink && found != linked.end()) {
                held.emplace(name, found->second);
            }
        });
    }
    return held;
}

}  // namespace tessivane::engine

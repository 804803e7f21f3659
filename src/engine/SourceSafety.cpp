// Which names of an output folder hold files a run must keep, so that no page takes their place.
#include "engine/SourceSafety.h"

#include <set>
#include <utility>

namespace tessivane::engine {
namespace fs = std::filesystem;
namespace {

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
    // The files that may have a name in the folder, whatever kind of link gave it to them.
    std::map<platform::FileIdentity, PageRefusal> onItsDevice;
    FolderCheck check(files, folderInfo);
    const auto look = [&](const fs::path& file, PageRefusal refusal) {
        const platform::PathInfo info = files.Classify(file);
        if (!info.Exists()) {
            return;
        }
        if (check.IsTheFolder(file)) {
            held.emplace(file.filename(), refusal);
        }
        if (info.kind != platform::PathKind::Missing && info.device == folderInfo.device) {
            onItsDevice.emplace(platform::FileIdentity::Of(info), refusal);
        }
    };
    for (const fs::path& file : settings) {
        look(file, PageRefusal::HoldsSettings);
    }
    for (const fs::path& file : sources) {
        look(file, PageRefusal::HoldsSource);
    }
    if (!onItsDevice.empty()) {
        std::set<platform::FileIdentity> identities;
        for (const auto& [identity, refusal] : onItsDevice) {
            identities.insert(identities.end(), identity);
        }
        folder.FindFiles(identities, [&](const fs::path& name, const platform::FileIdentity& file) {
            held.emplace(name, onItsDevice.at(file));
        });
    }
    return held;
}

}  // namespace tessivane::engine

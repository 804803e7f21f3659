// Whole-file replacement of a settings file: through its links, honouring its read-only marking.
#include "settings/ReplaceFile.h"

namespace tessivane::settings {

bool ReplaceFileWhole(platform::FileSystem& files, const std::filesystem::path& path,
                      std::string_view bytes) {
    // A settings file kept elsewhere behind a link is saved where the link leads; the link stays.
    const std::optional<std::filesystem::path> target = files.FollowLinks(path);
    if (!target) {
        return false;
    }
    const platform::PathInfo info = files.Classify(*target);
    const bool readOnly = info.kind == platform::PathKind::Regular && !info.writable;
    return !readOnly && files.ReplaceFile(*target, bytes);
}

}  // namespace tessivane::settings

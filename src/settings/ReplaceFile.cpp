// Whole-file replacement that honours a file's read-only marking.
#include "settings/ReplaceFile.h"

namespace tessivane::settings {

bool ReplaceFileWhole(platform::FileSystem& files, const std::filesystem::path& path,
                      std::string_view bytes) {
    const platform::PathInfo info = files.Classify(path);
    const bool readOnly = info.kind == platform::PathKind::Regular && !info.writable;
    return !readOnly && files.ReplaceFile(path, bytes);
}

}  // namespace tessivane::settings

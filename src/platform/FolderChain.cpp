// Creating a chain of folders, level by level, through the file-system seam.
#include "platform/FolderChain.h"

#include <iterator>

namespace tessivane::platform {

FolderChain CreateFolderChain(const std::filesystem::path& path, FileSystem& files) {
    FolderChain chain;
    const std::filesystem::path relative = path.relative_path();
    std::filesystem::path level = path.root_path();
    // The last part is followed by no separator; a path ending in one has an empty last part.
    for (auto part = relative.begin(); part != relative.end() && std::next(part) != relative.end(); ++part) {
        level /= *part;
        if (files.Classify(level).Exists()) {
            continue;
        }
        if (const std::error_code error = files.CreateFolder(level)) {
            chain.failedLevel = level;
            chain.error = error;
            return chain;
        }
        chain.created.push_back(level);
    }
    return chain;
}

}  // namespace tessivane::platform

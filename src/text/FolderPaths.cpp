// Folder paths: the separator and parent folder of GBK texts, and creating a chain of folders.
#include "text/FolderPaths.h"

#include <iterator>

#include "text/TextPrimitives.h"

namespace tessivane::text {

std::string_view PathSeparator() {
#ifdef _WIN32
    return "\\";
#else
    return "/";
#endif
}

std::string ParentFolder(std::string_view path) {
    const Pos last = FindBackward(path, PathSeparator(), -1, false);
    return last == -1 ? std::string() : TakeLeft(path, last - 1);
}

FolderChain CreateFolderChain(const std::filesystem::path& path, platform::FileSystem& files) {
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

}  // namespace tessivane::text

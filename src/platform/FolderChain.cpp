// Creating a chain of folders, level by level, through the file-system seam.
#include "platform/FolderChain.h"

#include <cstddef>

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

bool IsSeparator(fs::path::value_type c) {
    return c == '/' || c == fs::path::preferred_separator;
}

}  // namespace

FolderChain CreateFolderChain(const fs::path& path, FileSystem& files) {
    FolderChain chain;
    const fs::path::string_type& text = path.native();
    // Each level is the text before a separator that follows a name, cut from the path as it is:
    // the system reads it as it reads the path, a share's or a "\\?\" path's levels included.
    for (std::size_t end = PathRoot(path).native().size(); end < text.size(); ++end) {
        if (!IsSeparator(text[end]) || end == 0 || IsSeparator(text[end - 1])) {
            continue;
        }
        const fs::path level(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end));  // native units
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

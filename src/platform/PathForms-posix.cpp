// Paths as a POSIX system reads them: absolute against the current folder, rooted at "/".
#include <utility>

#include "platform/FileSystem.h"

namespace tessivane::platform {
namespace fs = std::filesystem;

std::optional<fs::path> AbsolutePath(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? std::nullopt : std::optional<fs::path>(std::move(absolute));
}

fs::path PathRoot(const fs::path& path) {
    return path.root_path();
}

}  // namespace tessivane::platform

// What the file-system seam derives from its own calls, the same for every file system.
#include "platform/FileSystem.h"

#include <system_error>

namespace tessivane::platform {
namespace fs = std::filesystem;

bool SameFile(const PathInfo& a, const PathInfo& b) {
    return a.kind != PathKind::Missing && b.kind != PathKind::Missing && a.device == b.device &&
           a.inode == b.inode;
}

bool FileSystem::CreateFolders(const fs::path& folder) {
    if (folder.empty()) {
        return false;
    }
    const PathInfo info = Classify(folder);
    if (info.kind == PathKind::Folder) {
        return true;
    }
    const fs::path parent = folder.parent_path();
    if (!info.Exists() && parent != folder && !parent.empty()) {
        CreateFolders(parent);
    }
    CreateFolder(folder);
    return Classify(folder).kind == PathKind::Folder;
}

bool IsEntryName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<fs::path> FileSystem::ReadLink(const fs::path&) {
    return std::nullopt;
}

std::optional<fs::path> FileSystem::FollowLinks(const fs::path& path) {
    constexpr int kMostLinks = 40;  // as many as the system follows in one path
    fs::path name = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        const std::optional<fs::path> target = ReadLink(name);
        if (!target) {
            return name;
        }
        name = target->is_absolute() ? *target : name.parent_path() / *target;
    }
    return std::nullopt;
}

std::optional<fs::path> AbsolutePath(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) {
        return std::nullopt;
    }
    return absolute;
}

}  // namespace tessivane::platform

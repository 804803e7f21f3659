// Creating a chain of folders, level by level, through the file-system seam.
#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"

namespace tessivane::platform {

/// What CreateFolderChain did: the levels it created, in order, and the level it could not create
/// with the cause (the levels before it stay created).
struct FolderChain {
    std::vector<std::filesystem::path> created;
    std::filesystem::path failedLevel;
    std::error_code error;

    bool Ok() const { return !error; }
};

/// Creates every level of the path that is followed by a separator, from the first: a path that
/// ends in a separator has all its levels created. A level that exists as a file or a folder is
/// left alone (a file then fails the next level); the root (PathRoot: "/", a drive, a share) is never
/// created.
FolderChain CreateFolderChain(const std::filesystem::path& path, FileSystem& files);

}  // namespace tessivane::platform

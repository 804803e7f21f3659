// Folder paths: the separator and parent folder of GBK texts, and creating a chain of folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"

namespace tessivane::text {

/// The platform's path separator as a text: "/" here, "\\" on Windows.
std::string_view PathSeparator();

/// The text before the last path separator, or the empty text.
std::string ParentFolder(std::string_view path);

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
/// left alone (a file then fails the next level); the root and a drive ("D:") are never created.
FolderChain CreateFolderChain(const std::filesystem::path& path, platform::FileSystem& files);

}  // namespace tessivane::text

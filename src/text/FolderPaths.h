// Folder paths as GBK texts: the separator, the parent folder and creating a chain of folders.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/LocalDisk.h"
#include "text/TextPrimitives.h"

namespace tessivane::text {

/// The platform's path separator as a text: "/" here, "\\" on Windows.
std::string_view PathSeparator();

/// The text before the last path separator, or the empty text.
std::string ParentFolder(std::string_view path);

/// Creates every level of the path that is followed by a separator; false at the first level
/// that cannot be created. Created levels are appended to createdFolders when given. A level
/// that exists as a file or a folder is left alone; a drive ("D:") on Windows and the root
/// before a leading "/" elsewhere are never created.
bool CreateFolderChain(std::string_view path, TextList* createdFolders = nullptr,
                       platform::FileSystem& files = platform::LocalDisk());

}  // namespace tessivane::text

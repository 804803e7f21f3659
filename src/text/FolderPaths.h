// Folder paths as GBK texts: the separator and the parent folder.
#pragma once

#include <string>
#include <string_view>

namespace tessivane::text {

/// The platform's path separator as a text: "/" here, "\\" on Windows.
std::string_view PathSeparator();

/// The text before the last path separator, or the empty text.
std::string ParentFolder(std::string_view path);

}  // namespace tessivane::text

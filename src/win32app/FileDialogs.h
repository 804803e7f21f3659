// The system's open-file dialog with multiple selection, and its folder browser.
#pragma once

#include <windows.h>

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "window/Dialogs.h"

namespace tessivane::win32app {

/// The chosen files' paths in the dialog's order; empty when cancelled, or when the names do not
/// fit a buffer far larger than any selection the dialog makes.
std::vector<std::filesystem::path> PickFiles(HWND owner, std::string_view title,
                                             std::span<const window::FileType> types);

/// The chosen folder's file-system path, blanks trimmed; empty when cancelled or for a folder with
/// no such path. The browser has no owner, so the window stays usable while it is open.
std::filesystem::path BrowseForFolder(std::string_view title);

}  // namespace tessivane::win32app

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
/// fit a buffer far larger than any selection the dialog makes. The dialog opens on types[type];
/// once files are chosen, type is the entry they were chosen under.
std::vector<std::filesystem::path> PickFiles(HWND owner, std::string_view title,
                                             std::span<const window::FileType> types, std::size_t& type);

/// The chosen folder's file-system path, blanks trimmed; empty when cancelled or for a folder with
/// no such path. Owned by the window, which waits for it, and opened at start unless it is empty.
std::filesystem::path BrowseForFolder(HWND owner, std::string_view title, const std::filesystem::path& start);

}  // namespace tessivane::win32app

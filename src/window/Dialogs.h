// The window model's way to tell, ask, pick and launch: a toolkit's dialogs and the desktop's
// launcher in the program, a script in tests.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/RunHost.h"

namespace tessivane::window {

/// An entry of the open-file dialog's type list: its label and its patterns, separated by ";".
struct FileType {
    std::u8string_view label;
    std::u8string_view patterns;
};

/// The caption of every message box of the program.
inline constexpr std::u8string_view kMessageCaption = u8"信息：";

/// Texts are UTF-8.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// A message with an OK button only, captioned kMessageCaption, modal to the whole program.
    virtual void ShowMessage(std::string_view utf8) = 0;
    /// Yes, No or Cancel, with Yes as the default button; closing the box is Cancel.
    virtual engine::ReportAnswer AskYesNoCancel(std::string_view utf8) = 0;
    /// Several existing files, in the order the dialog reports them; empty when cancelled. The
    /// dialog opens on types[type]; once files are picked, type is the entry they were picked under.
    virtual std::vector<std::filesystem::path> OpenFiles(std::string_view title,
                                                         std::span<const FileType> types,
                                                         std::size_t& type) = 0;
    /// A folder's path, or the empty path when cancelled. The browser opens at start, unless it is
    /// empty, and keeps the window from a second one while it is open.
    virtual std::filesystem::path ChooseFolder(std::string_view title,
                                               const std::filesystem::path& start) = 0;
    /// Opens a web address with the desktop's handler; failures pass in silence.
    virtual void OpenAddress(std::string_view address) = 0;
    /// Shows a local folder in the file manager; failures pass in silence.
    virtual void OpenFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace tessivane::window

// The window model's dialogs as Windows shows them: message boxes without an owner, modal to the
// whole program; the system's open-file dialog and folder browser, owned by the window; the shell
// for addresses and Explorer for the output folder.
#pragma once

#include <windows.h>

#include <string>

#include "engine/RunReport.h"
#include "platform/Launcher.h"
#include "win32app/FileDialogs.h"
#include "window/Dialogs.h"

namespace tessivane::win32app {

class Win32Dialogs final : public window::Dialogs {
public:
    /// The file dialogs' owner, once the window is there.
    void SetOwner(HWND window) { owner_ = window; }

    void ShowMessage(std::string_view utf8) override;
    engine::ReportAnswer AskYesNoCancel(std::string_view utf8) override;
    std::vector<std::filesystem::path> OpenFiles(std::string_view title,
                                                 std::span<const window::FileType> types,
                                                 std::size_t& type) override {
        return PickFiles(owner_, title, types, type);
    }
    std::filesystem::path ChooseFolder(std::string_view title, const std::filesystem::path& start) override {
        return BrowseForFolder(owner_, title, start);
    }
    void OpenAddress(std::string_view address) override { platform::OpenWithDesktop(std::string(address)); }
    /// The command line's --open: Explorer in a new window on the folder.
    void OpenFolder(const std::filesystem::path& folder) override { engine::OpenOutputFolder(folder); }

private:
    HWND owner_ = nullptr;
};

}  // namespace tessivane::win32app

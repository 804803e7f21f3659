// The window model's dialogs as Qt shows them: message boxes, the file dialogs, and the desktop's
// launcher for addresses and the output folder.
#pragma once

#include <QString>
#include <utility>

#include "app/FolderMemory.h"
#include "window/Dialogs.h"

namespace tessivane::app {

/// Qt's own texts (the file dialogs' labels and buttons, the edit boxes' menus) in Chinese,
/// whatever the system's language; false when Qt's Chinese translation is not installed.
bool InstallChineseQtTexts();

/// The types in Qt's "label (patterns);;label (patterns)" form. "*.*" becomes "*": here it would
/// miss names without a dot, which the system's own "all files" entry takes.
QString QtFilter(std::span<const window::FileType> types);

class QtDialogs final : public window::Dialogs {
public:
    /// The open-file dialog opens where files were last picked, as the memory file says.
    QtDialogs() : QtDialogs(FolderMemory::DefaultFile()) {}
    explicit QtDialogs(std::filesystem::path memoryFile) : filesFolder_(std::move(memoryFile)) {}

    void ShowMessage(std::string_view utf8) override;
    engine::ReportAnswer AskYesNoCancel(std::string_view utf8) override;
    /// Remembers the folder the files were picked in, for the next time.
    std::vector<std::filesystem::path> OpenFiles(std::string_view title,
                                                 std::span<const window::FileType> types,
                                                 std::size_t& type) override;
    /// Qt's own folder browser, which speaks the program's language whatever the desktop's; modal
    /// to the whole program.
    std::filesystem::path ChooseFolder(std::string_view title, const std::filesystem::path& start) override;
    void OpenAddress(std::string_view address) override;
    /// The folder's file address, to the desktop's handler as any address.
    void OpenFolder(const std::filesystem::path& folder) override;

private:
    FolderMemory filesFolder_;
};

}  // namespace tessivane::app

// The dialogs of the running program: message boxes, the file dialogs and the desktop's launcher.
#pragma once

#include "app/Dialogs.h"
#include "app/FolderMemory.h"

namespace tessivane::app {

/// Qt's own texts (the file dialogs' labels and buttons, the edit boxes' menus) in Chinese,
/// whatever the system's language; false when Qt's Chinese translation is not installed.
bool InstallChineseQtTexts();

class QtDialogs final : public Dialogs {
public:
    /// The open-file dialog opens where files were last picked, as the memory file says.
    QtDialogs() : QtDialogs(FolderMemory::DefaultFile()) {}
    explicit QtDialogs(std::filesystem::path memoryFile) : filesFolder_(std::move(memoryFile)) {}

    void ShowMessage(const QString& text) override;
    engine::ReportAnswer AskYesNoCancel(const QString& text) override;
    QStringList OpenFiles(const QString& title, const QString& filter) override;
    QString ChooseFolder(const QString& title) override;
    void OpenAddress(const QUrl& address) override;

private:
    FolderMemory filesFolder_;
};

}  // namespace tessivane::app

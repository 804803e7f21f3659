// The window model's dialogs over the Qt window's: texts between UTF-8 and QString, paths between
// the file system's and Qt's, the file types in Qt's filter form.
#pragma once

#include "app/Dialogs.h"
#include "window/Dialogs.h"

namespace tessivane::app {

/// The types in Qt's "label (patterns);;label (patterns)" form. "*.*" becomes "*": here it would
/// miss names without a dot, which the system's own "all files" entry takes.
QString QtFilter(std::span<const window::FileType> types);

class ModelDialogs final : public window::Dialogs {
public:
    explicit ModelDialogs(app::Dialogs& dialogs) : dialogs_(dialogs) {}

    void ShowMessage(std::string_view utf8) override;
    engine::ReportAnswer AskYesNoCancel(std::string_view utf8) override;
    std::vector<std::filesystem::path> OpenFiles(std::string_view title,
                                                 std::span<const window::FileType> types) override;
    std::filesystem::path ChooseFolder(std::string_view title) override;
    void OpenAddress(std::string_view address) override;
    void OpenFolder(const std::filesystem::path& folder) override;

private:
    app::Dialogs& dialogs_;
};

}  // namespace tessivane::app

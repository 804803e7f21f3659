// Where the open-file dialog opens: the folder files were last picked in, across restarts, kept
// in a per-user state file outside the settings folder.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace tessivane::app {

class FolderMemory {
public:
    explicit FolderMemory(std::filesystem::path file) : file_(std::move(file)) {}

    /// $XDG_STATE_HOME/tessivane/open-file-folder, or ~/.local/state/tessivane/open-file-folder
    /// where that variable is unset or not an absolute path.
    static std::filesystem::path DefaultFile();

    /// The folder remembered last, while it is still a folder.
    std::optional<QString> Recall() const;
    /// Failures pass in silence: the dialog then opens where the system chooses.
    void Remember(const QString& folder) const;

private:
    std::filesystem::path file_;
};

}  // namespace tessivane::app

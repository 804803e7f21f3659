// Where the open-file dialog opens: the folder files were last picked in, across restarts, kept
// in a per-user state file outside the settings folder.
#include "app/FolderMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/GbkQString.h"

namespace tessivane::app {
namespace {

// A folder's path is kept in the file system's own bytes, so that any name comes back.
constexpr qint64 kLongestPath = 65536;

}  // namespace

std::filesystem::path FolderMemory::DefaultFile() {
    std::filesystem::path state = ToPath(qEnvironmentVariable("XDG_STATE_HOME"));
    if (!state.is_absolute()) {
        state = ToPath(QDir::homePath()) / ".local" / "state";
    }
    return state / "tessivane" / "open-file-folder";
}

std::optional<QString> FolderMemory::Recall() const {
    QFile file(FromPath(file_));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString folder = QFile::decodeName(file.read(kLongestPath));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return std::nullopt;
    }
    return folder;
}

void FolderMemory::Remember(const QString& folder) const {
    if (!QDir().mkpath(FromPath(file_.parent_path()))) {
        return;
    }
    QSaveFile file(FromPath(file_));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QFile::encodeName(folder));
        file.commit();
    }
}

}  // namespace tessivane::app

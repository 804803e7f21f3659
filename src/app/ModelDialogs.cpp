// The window model's dialogs over the Qt window's: texts between UTF-8 and QString, paths between
// the file system's and Qt's, the file types in Qt's filter form.
#include "app/ModelDialogs.h"

#include "app/GbkQString.h"
#include "app/Utf8QString.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;

// Each type becomes "label (patterns)" with its semicolon-separated patterns joined by spaces. A
// label "Pages" with patterns "*.htm;*.*" gives "Pages (*.htm *)". The entries are joined with
// ";;", so an empty span gives an empty filter.
QString QtFilter(std::span<const window::FileType> types) {
    QStringList entries;
    for (const window::FileType& type : types) {
        QStringList patterns = FromUtf8(type.patterns).split(u';');
        patterns.replaceInStrings(u"*.*"_s, u"*"_s);
        entries << FromUtf8(type.label) + u" ("_s + patterns.join(u' ') + u')';
    }
    return entries.join(u";;"_s);
}

void ModelDialogs::ShowMessage(std::string_view utf8) {
    dialogs_.ShowMessage(FromUtf8(utf8));
}

engine::ReportAnswer ModelDialogs::AskYesNoCancel(std::string_view utf8) {
    return dialogs_.AskYesNoCancel(FromUtf8(utf8));
}

std::vector<std::filesystem::path> ModelDialogs::OpenFiles(std::string_view title,
                                                           std::span<const window::FileType> types) {
    std::vector<std::filesystem::path> paths;
    // The chosen paths keep the dialog's order, each converted by ToPath; a dialog that returns
    // nothing gives an empty vector.
    for (const QString& path : dialogs_.OpenFiles(FromUtf8(title), QtFilter(types))) {
        paths.push_back(ToPath(path));
    }
    return paths;
}

std::filesystem::path ModelDialogs::ChooseFolder(std::string_view title) {
    return ToPath(dialogs_.ChooseFolder(FromUtf8(title)));
}

void ModelDialogs::OpenAddress(std::string_view address) {
    // The text is parsed by QUrl before the desktop gets it.
    dialogs_.OpenAddress(QUrl(FromUtf8(address)));
}

void ModelDialogs::OpenFolder(const std::filesystem::path& folder) {
    // The folder is handed over as a file URL, so the desktop opens it as it would any address.
    dialogs_.OpenAddress(QUrl::fromLocalFile(FromPath(folder)));
}

}  // namespace tessivane::app

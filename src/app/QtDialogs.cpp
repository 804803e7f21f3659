// The window model's dialogs as Qt shows them: message boxes, the file dialogs, and the desktop's
// launcher for addresses and the output folder.
#include "app/QtDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QUrl>

#include "app/GbkQString.h"
#include "app/MessageDialog.h"
#include "app/OpenFilesDialog.h"
#include "app/Utf8QString.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;

// The translator's parent is the application object, so it lives as long as the application does.
// When loading fails it is deleted and nothing is installed.
bool InstallChineseQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

// For a label "Text" with patterns "*.txt;*.*" the entry reads "Text (*.txt *)"; entries are
// joined by ";;".
QString QtFilter(std::span<const window::FileType> types) {
    QStringList entries;
    for (const window::FileType& type : types) {
        QStringList patterns = FromUtf8(type.patterns).split(u';');
        patterns.replaceInStrings(u"*.*"_s, u"*"_s);
        entries << FromUtf8(type.label) + u" ("_s + patterns.join(u' ') + u')';
    }
    return entries.join(u";;"_s);
}

void QtDialogs::ShowMessage(std::string_view utf8) {
    // The answer is dropped; the call returns only once the box is closed.
    MessageDialog(FromUtf8(utf8), QDialogButtonBox::Ok).Ask();
}

engine::ReportAnswer QtDialogs::AskYesNoCancel(std::string_view utf8) {
    MessageDialog box(FromUtf8(utf8),
                      QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    switch (box.Ask()) {
        case QDialogButtonBox::Yes:
            return engine::ReportAnswer::Yes;
        case QDialogButtonBox::No:
            return engine::ReportAnswer::No;
        // Cancel, and any other answer Ask returns, counts as Cancel.
        default:
            return engine::ReportAnswer::Cancel;
    }
}

// Where files were last picked, as the system's own dialog remembers it for each program.
std::vector<std::filesystem::path> QtDialogs::OpenFiles(std::string_view title,
                                                        std::span<const window::FileType> types,
                                                        std::size_t& type) {
    // Split back into single entries so that type can index one and the picked entry can be found
    // again with indexOf.
    const QStringList filters = QtFilter(types).split(u";;"_s);
    OpenFilesDialog dialog(FromUtf8(title), filters.join(u";;"_s));
    if (const std::optional<QString> folder = filesFolder_.Recall()) {
        dialog.setDirectory(*folder);
    }
    // type is in and out: an index past the last entry leaves the dialog's first entry
    // preselected.
    if (type < static_cast<std::size_t>(filters.size())) {
        dialog.selectNameFilter(filters[static_cast<qsizetype>(type)]);
    }
    // A closed or cancelled dialog returns no paths and leaves both the remembered folder and type
    // as they were.
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QStringList chosen = dialog.chosenFiles();
    if (!chosen.isEmpty()) {
        // The folder of the first chosen file is remembered, which for typed names need not be the
        // folder the list shows.
        filesFolder_.Remember(QFileInfo(chosen.first()).absolutePath());
        // indexOf gives -1 when the selected filter matches no entry, and type then keeps its
        // value.
        if (const qsizetype picked = filters.indexOf(dialog.selectedNameFilter()); picked >= 0) {
            type = static_cast<std::size_t>(picked);
        }
    }
    std::vector<std::filesystem::path> paths;
    for (const QString& path : chosen) {
        paths.push_back(ToPath(path));
    }
    return paths;
}

std::filesystem::path QtDialogs::ChooseFolder(std::string_view title, const std::filesystem::path& start) {
    // An empty start passes an empty QString, so the browser picks its own folder. Whatever the
    // browser returns, an empty string when cancelled, goes through ToPath.
    return ToPath(QFileDialog::getExistingDirectory(
        nullptr, FromUtf8(title), start.empty() ? QString() : FromPath(start),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog));
}

void QtDialogs::OpenAddress(std::string_view address) {
    QDesktopServices::openUrl(QUrl(FromUtf8(address)));
}

void QtDialogs::OpenFolder(const std::filesystem::path& folder) {
    // The folder is handed over as a file URL, so the desktop's handler opens it as it would any
    // address.
    QDesktopServices::openUrl(QUrl::fromLocalFile(FromPath(folder)));
}

}  // namespace tessivane::app

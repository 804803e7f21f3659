// The dialogs of the running program: message boxes, the file dialogs and the desktop's launcher.
#include "app/QtDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/MessageDialog.h"
#include "app/OpenFilesDialog.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;

bool InstallChineseQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void QtDialogs::ShowMessage(const QString& text) {
    MessageDialog(text, QDialogButtonBox::Ok).Ask();
}

engine::ReportAnswer QtDialogs::AskYesNoCancel(const QString& text) {
    MessageDialog box(text, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    switch (box.Ask()) {
        case QDialogButtonBox::Yes:
            return engine::ReportAnswer::Yes;
        case QDialogButtonBox::No:
            return engine::ReportAnswer::No;
        default:
            return engine::ReportAnswer::Cancel;
    }
}

// Where files were last picked, as the system's own dialog remembers it for each program.
QStringList QtDialogs::OpenFiles(const QString& title, const QString& filter) {
    OpenFilesDialog dialog(title, filter);
    if (const std::optional<QString> folder = filesFolder_.Recall()) {
        dialog.setDirectory(*folder);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    QStringList chosen = dialog.chosenFiles();
    if (!chosen.isEmpty()) {
        filesFolder_.Remember(QFileInfo(chosen.first()).absolutePath());
    }
    return chosen;
}

// Qt's own dialog, which speaks the program's language whatever the desktop's.
QString QtDialogs::ChooseFolder(const QString& title) {
    return QFileDialog::getExistingDirectory(nullptr, title, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

void QtDialogs::OpenAddress(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

}  // namespace tessivane::app

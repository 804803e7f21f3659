// The open-file dialog of the file import: the files selected in its list, or every name typed.
#include "app/OpenFilesDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

#include "app/FileDialogFit.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

void ReportMissing(QWidget* dialog, const QString& path) {
    // Qt's own words, so that its translation speaks them.
    QMessageBox::warning(
        dialog, dialog->windowTitle(),
        QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
            .arg(QFileInfo(path).fileName()));
}

}  // namespace

OpenFilesDialog::OpenFilesDialog(const QString& title, const QString& filter)
    : QFileDialog(nullptr, title, QString(), filter) {
    // Qt's own dialog: the one that speaks the program's language and whose name box is read here.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFiles);
    setWindowModality(Qt::ApplicationModal);
    FitFileDialog(*this);
    nameBox_ = findChild<QLineEdit*>(u"fileNameEdit"_s);
    list_ = findChild<QListView*>(u"listView"_s);
    if (const auto* buttons = findChild<QDialogButtonBox*>(u"buttonBox"_s)) {
        openButton_ = buttons->button(QDialogButtonBox::Open);
    }
    if (nameBox_ != nullptr && list_ != nullptr && openButton_ != nullptr) {
        FollowSelectionInOnePass();
    }
    // The rows of a file list are all as high as the first, so that showing thousands of them
    // selected measures one rather than each.
    if (auto* details = findChild<QTreeView*>(u"treeView"_s)) {
        details->setUniformRowHeights(true);
    }
}

// Qt's dialog looks every selected file up in its list anew at each change of the selection, one
// search through the list per file: seconds for thousands of files, minutes when a selection
// grows by Shift and the arrow keys. The name box and the Open button follow the selection here
// in one pass instead, and names are looked up in the list only as they are typed.
void OpenFilesDialog::FollowSelectionInOnePass() {
    const QItemSelectionModel* selection = list_->selectionModel();
    disconnect(selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
               SLOT(_q_selectionChanged()));
    disconnect(nameBox_, SIGNAL(textChanged(QString)), this, SLOT(_q_updateOkButton()));
    disconnect(nameBox_, SIGNAL(textChanged(QString)), this, SLOT(_q_autoCompleteFileName(QString)));
    connect(nameBox_, SIGNAL(textEdited(QString)), this, SLOT(_q_autoCompleteFileName(QString)));
    connect(selection, &QItemSelectionModel::selectionChanged, this, &OpenFilesDialog::ShowSelection);
    connect(nameBox_, &QLineEdit::textChanged, this, &OpenFilesDialog::UpdateOpenButton);
    // Where the dialog still updates the button itself.
    openButton_->installEventFilter(this);
}

// The selected files' names go into the name box unless names are being typed there.
void OpenFilesDialog::ShowSelection() {
    const QString shown = SelectionText();
    if (!shown.isEmpty() && !nameBox_->hasFocus() && nameBox_->isVisible()) {
        nameBox_->setText(shown);
    }
    UpdateOpenButton();
}

// Typed names that name nothing are reported when Open is pressed, as the system's dialog does.
void OpenFilesDialog::UpdateOpenButton() {
    openButton_->setEnabled(NamesTyped() || list_->selectionModel()->hasSelection());
}

QStringList OpenFilesDialog::chosenFiles() const {
    return chosen_;
}

QStringList OpenFilesDialog::typedPaths() const {
    if (nameBox_ == nullptr) {
        return {};
    }
    const QString typed = nameBox_->text();
    QStringList names;
    if (typed.contains(u'"')) {
        // "a.txt" "b.txt": the names are the odd parts between the quotes.
        const QStringList parts = typed.split(u'"');
        for (qsizetype i = 1; i < parts.size(); i += 2) {
            names << parts[i];
        }
    } else {
        names << typed;
    }
    QStringList paths;
    for (const QString& name : names) {
        if (name.isEmpty()) {
            continue;
        }
        QString path = directory().absoluteFilePath(name);
        if (!QFileInfo::exists(path) && (name == u"~" || name.startsWith(u"~/"))) {
            path = QDir::home().absoluteFilePath(name.mid(2));
        }
        paths << QDir::cleanPath(path);
    }
    return paths;
}

// What the dialog writes into the name box when the selection changes: the selected files'
// names, each in double quotes when there are several, cut where the box stops.
QString OpenFilesDialog::SelectionText() const {
    const auto* model = findChild<QFileSystemModel*>();
    if (list_ == nullptr || model == nullptr || nameBox_ == nullptr) {
        return {};
    }
    QStringList names;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows()) {
        if (!model->isDir(row)) {
            names << row.data().toString();
        }
    }
    if (names.size() > 1) {
        for (QString& name : names) {
            name = u'"' + name + u'"';
        }
    }
    return names.join(u' ').left(nameBox_->maxLength());
}

bool OpenFilesDialog::NamesTyped() const {
    return nameBox_ != nullptr && !nameBox_->text().isEmpty() && nameBox_->text() != SelectionText();
}

void OpenFilesDialog::accept() {
    chosen_.clear();
    if (NamesTyped()) {
        AcceptTypedNames();
    } else {
        AcceptSelection();
    }
}

// The selected files in the list's order; folders selected with them are passed over, and a
// folder selected alone is opened, as the dialog always does.
void OpenFilesDialog::AcceptSelection() {
    QStringList files;
    for (const QString& path : selectedFiles()) {
        const QFileInfo info(path);
        if (info.isDir()) {
            continue;
        }
        if (!info.exists()) {
            ReportMissing(this, path);
            return;
        }
        files << path;
    }
    if (files.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    chosen_ = files;
    done(QDialog::Accepted);
}

void OpenFilesDialog::AcceptTypedNames() {
    const QStringList paths = typedPaths();
    // A folder among the names: the dialog opens it, as it always does.
    if (paths.isEmpty() || std::any_of(paths.cbegin(), paths.cend(),
                                       [](const QString& path) { return QFileInfo(path).isDir(); })) {
        QFileDialog::accept();
        return;
    }
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            ReportMissing(this, path);
            return;
        }
    }
    chosen_ = paths;
    // Past QFileDialog::accept, which would choose the filtered selection instead.
    done(QDialog::Accepted);
}

// The dialog greys out Open whenever the names typed are hidden by the filter; they count here.
bool OpenFilesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == openButton_ && event->type() == QEvent::EnabledChange && !openButton_->isEnabled() &&
        NamesTyped()) {
        openButton_->setEnabled(true);
    }
    return QFileDialog::eventFilter(watched, event);
}

}  // namespace tessivane::app

// The open-file dialog of the file import: the files selected in its list, or every name typed.
#include "app/OpenFilesDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

// Where the dialog is too narrow for all four columns, the names keep this much and the list scrolls.
constexpr int kNarrowestNames = 160;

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
    nameBox_ = findChild<QLineEdit*>(u"fileNameEdit"_s);
    list_ = findChild<QListView*>(u"listView"_s);
    FitToScreen();
    if (auto* model = findChild<QFileSystemModel*>()) {
        // Once a folder is listed, and whenever a filter or a sort shows other files.
        connect(model, &QFileSystemModel::directoryLoaded, this, &OpenFilesDialog::FitColumnsSoon);
        connect(model, &QAbstractItemModel::layoutChanged, this, &OpenFilesDialog::FitColumnsSoon);
    }
    if (const auto* buttons = findChild<QDialogButtonBox*>(u"buttonBox"_s)) {
        openButton_ = buttons->button(QDialogButtonBox::Open);
    }
    if (openButton_ != nullptr && nameBox_ != nullptr) {
        openButton_->installEventFilter(this);
        // After the dialog's own update of the button, which it connected first.
        connect(nameBox_, &QLineEdit::textChanged, this, [this] {
            if (NamesTyped() && TypedFilesExist()) {
                openButton_->setEnabled(true);
            }
        });
    }
}

// Room for the detail list's four columns and the sidebar beside them, within the screen.
void OpenFilesDialog::FitToScreen() {
    constexpr QSize kRoomy{820, 540};
    QSize size = kRoomy;
    if (const QScreen* shown = screen()) {
        size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

// After the list has laid out the rows it shows, and once however many changes came first.
void OpenFilesDialog::FitColumnsSoon() {
    if (!columnsFitDue_) {
        columnsFitDue_ = true;
        QTimer::singleShot(0, this, [this] {
            columnsFitDue_ = false;
            FitColumns();
        });
    }
}

// The size, type and date columns as wide as what they show, the name column the rest; a size,
// type or date column the user widened keeps its width.
void OpenFilesDialog::FitColumns() {
    // The list's own measure of what a column shows, public on the view's base.
    const QAbstractItemView* details = findChild<QTreeView*>(u"treeView"_s);
    if (details == nullptr) {
        return;
    }
    QHeaderView* header = static_cast<const QTreeView*>(details)->header();
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        if (!header->isSectionHidden(i)) {
            header->resizeSection(i, std::max(header->sectionSize(i), details->sizeHintForColumn(i)));
            others += header->sectionSize(i);
        }
    }
    // Room is kept for the vertical scroll bar a longer list brings.
    const QScrollBar* bar = details->verticalScrollBar();
    const int room = details->viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width());
    header->resizeSection(0, std::max(kNarrowestNames, room - others));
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

bool OpenFilesDialog::TypedFilesExist() const {
    const QStringList paths = typedPaths();
    return !paths.isEmpty() && std::all_of(paths.cbegin(), paths.cend(),
                                           [](const QString& path) { return QFileInfo(path).isFile(); });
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
        NamesTyped() && TypedFilesExist()) {
        openButton_->setEnabled(true);
    }
    return QFileDialog::eventFilter(watched, event);
}

}  // namespace tessivane::app

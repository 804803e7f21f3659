// The open-file dialog of the file import: several existing files, every typed name taken.
#include "app/OpenFilesDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace tessivane::app {
using namespace Qt::StringLiterals;

OpenFilesDialog::OpenFilesDialog(const QString& title, const QString& filter)
    : QFileDialog(nullptr, title, QString(), filter) {
    // Qt's own dialog: the one that speaks the program's language and whose name box is read here.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFiles);
    setWindowModality(Qt::ApplicationModal);
    nameBox_ = findChild<QLineEdit*>(u"fileNameEdit"_s);
    if (const auto* buttons = findChild<QDialogButtonBox*>(u"buttonBox"_s)) {
        openButton_ = buttons->button(QDialogButtonBox::Open);
    }
    if (openButton_ != nullptr && nameBox_ != nullptr) {
        openButton_->installEventFilter(this);
        // After the dialog's own update of the button, which it connected first.
        connect(nameBox_, &QLineEdit::textChanged, this, [this] {
            if (TypedFilesExist()) {
                openButton_->setEnabled(true);
            }
        });
    }
}

QStringList OpenFilesDialog::chosenFiles() const {
    return chosen_.isEmpty() ? selectedFiles() : chosen_;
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

bool OpenFilesDialog::TypedFilesExist() const {
    const QStringList paths = typedPaths();
    return !paths.isEmpty() && std::all_of(paths.cbegin(), paths.cend(),
                                           [](const QString& path) { return QFileInfo(path).isFile(); });
}

void OpenFilesDialog::accept() {
    const QStringList paths = typedPaths();
    // A folder among the names: the dialog opens it, as it always does.
    if (paths.isEmpty() || std::any_of(paths.cbegin(), paths.cend(),
                                       [](const QString& path) { return QFileInfo(path).isDir(); })) {
        QFileDialog::accept();
        return;
    }
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            // Qt's own words, so that its translation speaks them.
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                     .arg(QFileInfo(path).fileName()));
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
        TypedFilesExist()) {
        openButton_->setEnabled(true);
    }
    return QFileDialog::eventFilter(watched, event);
}

}  // namespace tessivane::app

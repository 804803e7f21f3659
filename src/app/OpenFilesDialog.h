// The open-file dialog of the file import: several existing files, every typed name taken.
#pragma once

#include <QFileDialog>
#include <QStringList>

class QLineEdit;

namespace tessivane::app {

/// Qt's own file dialog drops typed names that the selected filter hides and greys out its Open
/// button when every typed name is hidden so. Here each name typed into the name box counts, in
/// the typed order, as long as it names an existing file; a name of nothing is reported and the
/// dialog stays open.
class OpenFilesDialog final : public QFileDialog {
public:
    /// filter in Qt's "label (patterns);;label (patterns)" form, its first entry preselected.
    OpenFilesDialog(const QString& title, const QString& filter);

    /// The full paths of the chosen files once the dialog was accepted.
    QStringList chosenFiles() const;

    /// The full paths of the names typed into the name box, in their order; one name without
    /// quotes, or several each in double quotes.
    QStringList typedPaths() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TypedFilesExist() const;

    QLineEdit* nameBox_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QStringList chosen_;
};

}  // namespace tessivane::app

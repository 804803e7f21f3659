// The open-file dialog of the file import: the files selected in its list, or every name typed.
#pragma once

#include <QFileDialog>
#include <QStringList>

class QLineEdit;
class QListView;

namespace tessivane::app {

/// What the dialog chooses is the files selected in its list, however many, unless the name box
/// holds names typed into it: then each typed name counts, in the typed order, also where the
/// selected filter hides it (Qt's own dialog drops such names), as long as it names an existing
/// file; a name of nothing is reported and the dialog stays open.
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
    void FollowSelectionInOnePass();
    void ShowSelection();
    void UpdateOpenButton();
    QString SelectionText() const;
    bool NamesTyped() const;
    void AcceptSelection();
    void AcceptTypedNames();

    QLineEdit* nameBox_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QListView* list_ = nullptr;
    QStringList chosen_;
};

}  // namespace tessivane::app

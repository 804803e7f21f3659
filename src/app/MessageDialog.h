// The program's message box: its caption, the text line by line, buttons captioned in Chinese.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QLabel;

namespace tessivane::app {

class MessageDialog final : public QDialog {
public:
    /// buttons: OK alone, or Yes, No and Cancel with Yes as the default.
    MessageDialog(const QString& text, QDialogButtonBox::StandardButtons buttons);

    /// Shows the box modal to the whole program and waits for an answer. Closing the box (Escape,
    /// the close box) answers Cancel, or OK where there is no Cancel.
    QDialogButtonBox::StandardButton Ask();

    QPushButton* button(QDialogButtonBox::StandardButton which) const { return buttons_->button(which); }
    const QLabel& label() const { return *label_; }
    /// The text as the box shows it, its lines broken by LF.
    const QString& shownText() const { return shown_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitText();

    QString shown_;
    QLabel* label_;
    QDialogButtonBox* buttons_;
    QDialogButtonBox::StandardButton answer_ = QDialogButtonBox::NoButton;
};

}  // namespace tessivane::app

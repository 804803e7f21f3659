// The program's message box: its caption, the text line by line, buttons captioned in Chinese.
#include "app/MessageDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/UiFont.h"
#include "app/Utf8QString.h"
#include "window/Dialogs.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

// The captions whatever the system's language: the texts of the run report name 是, 否 and 取消.
struct ButtonCaption {
    QDialogButtonBox::StandardButton button;
    QStringView caption;
};
constexpr ButtonCaption kCaptions[] = {
    {QDialogButtonBox::Ok, u"确定"},
    {QDialogButtonBox::Yes, u"是"},
    {QDialogButtonBox::No, u"否"},
    {QDialogButtonBox::Cancel, u"取消"},
};

// Wide enough for the caption in the title bar beside the frame's buttons, even for a short text.
constexpr int kMinimumTextWidth = 220;
// Room the frame and the box's margins take from the screen's width.
constexpr int kScreenMargin = 80;

// Texts of the engine break their lines with CR LF; a label wants LF alone.
QString DisplayText(const QString& text) {
    QString display = text;
    return display.replace(u"\r\n"_s, u"\n"_s);
}

// The lines a little further apart than the font's height, which leaves the lines of Chinese
// text touching each other; blanks and line breaks stay as they are.
QString Spaced(const QString& shown) {
    return u"<p style=\"line-height: 135%; white-space: pre-wrap;\">"_s +
           shown.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>"_s;
}

}  // namespace

MessageDialog::MessageDialog(const QString& text, QDialogButtonBox::StandardButtons buttons)
    : shown_(DisplayText(text)),
      label_(new QLabel(Spaced(shown_), this)),
      buttons_(new QDialogButtonBox(buttons, this)) {
    setWindowTitle(FromUtf8(window::kMessageCaption));
    setWindowModality(Qt::ApplicationModal);
    setFont(UiFont());
    label_->setTextFormat(Qt::RichText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->setMinimumWidth(kMinimumTextWidth);
    for (const ButtonCaption& caption : kCaptions) {
        if (QPushButton* button = buttons_->button(caption.button)) {
            button->setText(caption.caption.toString());
        }
    }
    QPushButton* preferred = buttons_->button(buttons.testFlag(QDialogButtonBox::Yes) ? QDialogButtonBox::Yes
                                                                                      : QDialogButtonBox::Ok);
    if (preferred != nullptr) {
        preferred->setDefault(true);
        preferred->setFocus();
    }
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this) != 0);
    connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        answer_ = buttons_->standardButton(button);
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label_);
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons_);
    FitText();
}

// Every line stays whole, the folder path of the run report above all, unless the screen is too
// narrow for the longest line.
void MessageDialog::FitText() {
    label_->setWordWrap(false);
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    const int room = shown->availableGeometry().width() - kScreenMargin;
    if (label_->sizeHint().width() > room) {
        label_->setWordWrap(true);
        label_->setFixedWidth(room);
    }
}

QDialogButtonBox::StandardButton MessageDialog::Ask() {
    answer_ = QDialogButtonBox::NoButton;
    exec();
    if (answer_ != QDialogButtonBox::NoButton) {
        return answer_;
    }
    return buttons_->button(QDialogButtonBox::Cancel) != nullptr ? QDialogButtonBox::Cancel
                                                                 : QDialogButtonBox::Ok;
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace tessivane::app

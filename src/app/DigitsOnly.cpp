// A digits-only box (the page size) takes the digits and "-" only, by whatever path its text comes.
#include "app/DigitsOnly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <utility>

#include "app/GbkQString.h"
#include "window/DigitsOnly.h"

namespace tessivane::app {
namespace {

QString Kept(QStringView text) {
    return QString::fromStdU16String(window::KeptDigits(Utf16(text)));
}

bool Allowed(const QString& typed) {
    for (const QChar c : typed) {
        // Control keys (Backspace, Enter, Ctrl+V...) produce no printable text and pass.
        if (c.isPrint() && !window::IsDigitsOnlyCharacter(c.unicode())) {
            return false;
        }
    }
    return true;
}

// A refused key leaves no trace, not even in the box's undo.
class DigitKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Text from an input method arrives without key presses.
        if (event->type() == QEvent::InputMethod &&
            !Allowed(static_cast<QInputMethodEvent*>(event)->commitString())) {
            return true;
        }
        if (event->type() == QEvent::KeyPress && !Allowed(static_cast<QKeyEvent*>(event)->text())) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Pasted, dropped and assistive text reaches a line edit by no key of its own; the validator
// sees every change.
class DigitValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString kept = Kept(input);
        if (kept.size() != input.size()) {
            pos = static_cast<int>(Kept(QStringView(input).left(pos)).size());
            input = std::move(kept);
        }
        return Acceptable;
    }
};

}  // namespace

void KeepDigitsOnly(QLineEdit* box) {
    box->installEventFilter(new DigitKeyFilter(box));
    box->setValidator(new DigitValidator(box));
}

}  // namespace tessivane::app

// The page-size box takes the digits and "-" only, by whatever path its text comes.
#include "app/DigitsOnly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace tessivane::app {
namespace {

bool Kept(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'-';
}

bool Allowed(const QString& typed) {
    for (const QChar c : typed) {
        // Control keys (Backspace, Enter, Ctrl+V...) produce no printable text and pass.
        if (c.isPrint() && !Kept(c)) {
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
        QString kept;
        int keptBeforePos = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (Kept(input[i])) {
                kept += input[i];
                keptBeforePos += i < pos ? 1 : 0;
            }
        }
        if (kept.size() != input.size()) {
            input = kept;
            pos = keptBeforePos;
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

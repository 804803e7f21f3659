// Edit boxes that take text only in its GBK form: a character without one turns at once into what
// saving writes for it, so that a box shows what its file or setting will hold.
#include "app/GbkInput.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "app/GbkQString.h"

namespace tessivane::app {
namespace {

// Sends typed and input-method text on in its GBK form, so that the box's undo keeps working.
class GbkInputFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const TextForm form = [](const QString& text) { return GbkForm(text); };
        if (event->type() == QEvent::KeyPress) {
            return Resend(watched, event, InForm(*static_cast<QKeyEvent*>(event), form));
        }
        if (event->type() == QEvent::InputMethod) {
            return Resend(watched, event, InForm(*static_cast<QInputMethodEvent*>(event), form));
        }
        return false;
    }

private:
    template <typename Event>
    static bool Resend(QObject* watched, QEvent* original, const std::unique_ptr<Event>& converted) {
        if (!converted) {
            return false;
        }
        QCoreApplication::sendEvent(watched, converted.get());
        original->setAccepted(converted->isAccepted());
        return true;
    }
};

// Pasted, dropped, middle-clicked and assistive text reaches a line edit by no event of its own;
// the validator sees every change. It also clears the box's undo, so it acts only on what the filter
// could not catch.
class GbkValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString form = GbkForm(input);
        if (form != input) {
            pos = static_cast<int>(GbkForm(input.left(pos)).size());
            input = std::move(form);
        }
        return Acceptable;
    }
};

}  // namespace

QString TemplateForm(const QString& text, platform::NonGbk nonGbk) {
    QString plain = text;
    plain.replace(QChar::Nbsp, u' ');
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::ParagraphSeparator, u'\n');
    return GbkForm(plain, nonGbk);
}

std::unique_ptr<QKeyEvent> InForm(const QKeyEvent& event, const TextForm& form) {
    const QString text = form(event.text());
    if (text == event.text()) {
        return nullptr;
    }
    auto converted = std::make_unique<QKeyEvent>(
        event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
        event.nativeModifiers(), text, event.isAutoRepeat(), event.count(), event.device());
    converted->setTimestamp(event.timestamp());
    return converted;
}

std::unique_ptr<QInputMethodEvent> InForm(const QInputMethodEvent& event, const TextForm& form) {
    const QString text = form(event.commitString());
    if (text == event.commitString()) {
        return nullptr;
    }
    std::unique_ptr<QInputMethodEvent> converted(event.clone());
    converted->setCommitString(text, event.replacementStart(), event.replacementLength());
    return converted;
}

void KeepGbkForm(QLineEdit* box) {
    box->installEventFilter(new GbkInputFilter(box));
    box->setValidator(new GbkValidator(box));
}

void ShowStored(QLineEdit* box, const QString& text) {
    const QValidator* rules = box->validator();
    box->setValidator(nullptr);
    box->setText(GbkForm(text));
    box->setValidator(rules);
}

}  // namespace tessivane::app

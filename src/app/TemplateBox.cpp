// A template box: a multi-line edit whose text is always in the form saving gives back.
#include "app/TemplateBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "app/GbkInput.h"

namespace tessivane::app {

TemplateBox::TemplateBox(QWidget* parent) : QPlainTextEdit(parent) {}

void TemplateBox::keyPressEvent(QKeyEvent* event) {
    if (const std::unique_ptr<QKeyEvent> converted = InForm(*event, TemplateForm)) {
        QPlainTextEdit::keyPressEvent(converted.get());
        event->setAccepted(converted->isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TemplateBox::inputMethodEvent(QInputMethodEvent* event) {
    if (const std::unique_ptr<QInputMethodEvent> converted = InForm(*event, TemplateForm)) {
        QPlainTextEdit::inputMethodEvent(converted.get());
        event->setAccepted(converted->isAccepted());
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Pasting, dropping and a middle click all come here; the box takes plain text only.
void TemplateBox::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData plain;
    plain.setText(TemplateForm(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace tessivane::app

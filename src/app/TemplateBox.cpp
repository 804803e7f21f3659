// A template box: a multi-line edit whose text is always in the form saving gives back, and out of
// which the key table's template-box keys lead, since Tab itself types a tab.
#include "app/TemplateBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <algorithm>

#include "app/GbkInput.h"
#include "app/KeyBindings.h"

namespace tessivane::app {

TemplateBox::TemplateBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { KeepForm(position, added); });
}

void TemplateBox::SetLoadedText(const QString& text) {
    const QScopedValueRollback loading(loading_, true);
    setPlainText(text);
}

// Keys, input methods, pastes and drops bring their text in its form already; what comes by
// another way (an assistive tool's insertion, a text set through the accessibility interface)
// is put into it here. Undo could only take back the conversion and show the text as it came,
// so, as in the option boxes, the box's undo history ends here.
void TemplateBox::KeepForm(int position, int added) {
    if (loading_ || converting_ || added <= 0) {
        return;
    }
    QTextCursor range(document());
    range.setPosition(position);
    range.setPosition(std::min(position + added, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    QString text = range.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    const QString form = Form(text);
    if (form == text) {
        return;
    }
    const QScopedValueRollback converting(converting_, true);
    document()->setUndoRedoEnabled(false);
    range.insertText(form);
    document()->setUndoRedoEnabled(true);
}

QString TemplateBox::Form(const QString& text) const {
    return TemplateForm(text, nonGbk_);
}

void TemplateBox::keyPressEvent(QKeyEvent* event) {
    if (const window::KeyRow* key = TemplateBoxKey(*event)) {
        // Only while Tab changes the focus does QPlainTextEdit hand it to the window's focus chain.
        setTabChangesFocus(true);
        focusNextPrevChild(key->command == window::KeyCommand::NextControl);
        setTabChangesFocus(false);
        return;
    }
    const TextForm form = [this](const QString& text) { return Form(text); };
    if (const std::unique_ptr<QKeyEvent> converted = InForm(*event, form)) {
        QPlainTextEdit::keyPressEvent(converted.get());
        event->setAccepted(converted->isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TemplateBox::inputMethodEvent(QInputMethodEvent* event) {
    const TextForm form = [this](const QString& text) { return Form(text); };
    if (const std::unique_ptr<QInputMethodEvent> converted = InForm(*event, form)) {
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
    plain.setText(Form(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace tessivane::app

// What a placeholder button does to the template box of the current tab: puts its token where
// the box's kept selection or caret is.
#include "app/TokenInsertion.h"

#include <QPlainTextEdit>

namespace tessivane::app {

void InsertToken(QPlainTextEdit* box, const QString& text) {
    QTextCursor cursor = box->textCursor();
    // Leaving the undo history behind takes the insertion out of undo's reach.
    box->setUndoRedoEnabled(false);
    cursor.insertText(text);
    box->setUndoRedoEnabled(true);
    box->setTextCursor(cursor);
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace tessivane::app

// What a placeholder button does to the template box of the current tab: puts its token where
// the box's kept selection or caret is.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace tessivane::app {

/// Replaces the box's kept selection (or inserts at its kept caret) with the text, beyond the
/// reach of the box's undo, and gives the box the focus with the caret after it.
void InsertToken(QPlainTextEdit* box, const QString& text);

}  // namespace tessivane::app

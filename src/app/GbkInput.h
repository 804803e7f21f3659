// Edit boxes that take text only in its GBK form: a character without one turns at once into what
// saving writes for it, so that a box shows what its file or setting will hold.
#pragma once

#include <QString>
#include <memory>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace tessivane::app {

using TextForm = QString (*)(const QString&);

/// A template box's text as saving gives it back: no-break spaces turn into blanks and line or
/// paragraph separators into line breaks, as the box's plain text has them, then the GBK form.
QString TemplateForm(const QString& text);

/// The event with its text in the form; null when the form leaves the text as it is.
std::unique_ptr<QKeyEvent> InForm(const QKeyEvent& event, TextForm form);
std::unique_ptr<QInputMethodEvent> InForm(const QInputMethodEvent& event, TextForm form);

/// Typed and input-method text reaches the box in its GBK form; whatever else changes its text
/// (a paste, a drop, an assistive tool) is brought into that form as it lands.
void KeepGbkForm(QLineEdit* box);

/// Shows a stored value in its GBK form, past the box's other input rules: a page size saved
/// with letters in it shows them, and is saved again as it was.
void ShowStored(QLineEdit* box, const QString& text);

}  // namespace tessivane::app

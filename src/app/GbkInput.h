// Edit boxes that take text only in its GBK form: a character without one turns at once into what
// saving writes for it, so that a box shows what its file or setting will hold.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/CodePage.h"

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace tessivane::app {

using TextForm = std::function<QString(const QString&)>;

/// A template box's text as saving gives it back: no-break spaces turn into blanks and line or
/// paragraph separators into line breaks, as the box's plain text has them, then the GBK form,
/// in which a character GBK lacks is "?" or its reference as `nonGbk` says.
QString TemplateForm(const QString& text, platform::NonGbk nonGbk);

/// The event with its text in the form; null when the form leaves the text as it is.
std::unique_ptr<QKeyEvent> InForm(const QKeyEvent& event, const TextForm& form);
std::unique_ptr<QInputMethodEvent> InForm(const QInputMethodEvent& event, const TextForm& form);

/// Typed and input-method text reaches the box in its GBK form; whatever else changes its text
/// (a paste, a drop, an assistive tool) is brought into that form as it lands.
void KeepGbkForm(QLineEdit* box);

/// Shows a stored value in its GBK form, past the box's other input rules: a page size saved
/// with letters in it shows them, and is saved again as it was.
void ShowStored(QLineEdit* box, const QString& text);

}  // namespace tessivane::app

// A template box: a multi-line edit whose text is always in the form saving gives back, and out of
// which the key table's template-box keys lead, since Tab itself types a tab.
#pragma once

#include <QPlainTextEdit>

#include "platform/CodePage.h"

namespace tessivane::app {

class TemplateBox final : public QPlainTextEdit {
public:
    explicit TemplateBox(QWidget* parent);

    /// Shows a template as its file holds it: a byte that forms no GBK character stays what it
    /// shows (U+FFFD) rather than turning into what saving would write for it.
    void SetLoadedText(const QString& text);
    /// What a character GBK lacks becomes as it comes in: "?" (as saving writes it) or its reference.
    void SetInput(platform::NonGbk nonGbk) { nonGbk_ = nonGbk; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void KeepForm(int position, int added);
    QString Form(const QString& text) const;

    platform::NonGbk nonGbk_ = platform::NonGbk::Reference;  // the option's initial value
    bool loading_ = false;
    bool converting_ = false;
};

}  // namespace tessivane::app

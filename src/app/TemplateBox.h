// A template box: a multi-line edit whose text is always in the form saving gives back, and out of
// which Ctrl+Tab and Ctrl+Shift+Tab lead, since Tab itself types a tab.
#pragma once

#include <QPlainTextEdit>

namespace tessivane::app {

class TemplateBox final : public QPlainTextEdit {
public:
    explicit TemplateBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tessivane::app

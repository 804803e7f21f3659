// The template editor: five tabs, each showing one multi-line template box and nothing else;
// Ctrl+PageDown and Ctrl+PageUp switch the tab, and the keys follow the shown box.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "settings/OptionTable.h"

class QPlainTextEdit;
class QTabBar;

namespace tessivane::app {

class TemplateTabs final : public QWidget {
public:
    static constexpr int kCount = settings::kTemplateCount;

    explicit TemplateTabs(QWidget* parent);

    int currentIndex() const;
    /// Clamps to the tabs there are.
    void setCurrentIndex(int index);
    QPlainTextEdit* box(int index) const;
    QPlainTextEdit* currentBox() const;

    /// The box's text as GBK, its lines joined by CR LF; the very bytes it was loaded from while
    /// it shows what they showed, even where they are no GBK.
    std::string TemplateText(int index) const;
    void SetTemplateText(int index, std::string_view gbk);
    /// Whether the box shows something else than it was last loaded with.
    bool Edited(int index) const;

private:
    void ShowOnly(int index);
    void AddTabKey(QKeyCombination key, int step);

    QTabBar* bar_;
    std::array<QPlainTextEdit*, kCount> boxes_{};
    std::array<std::string, kCount> loaded_{};   // the bytes each box was last loaded from
    std::array<QString, kCount> loadedShown_{};  // and the text they showed
};

}  // namespace tessivane::app

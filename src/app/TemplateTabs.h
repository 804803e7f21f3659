// The template editor: five tabs, each showing one multi-line template box and nothing else;
// which box shows and takes the keys is the window model's to say.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "settings/OptionTable.h"

class QPlainTextEdit;
class QTabBar;

namespace tessivane::app {

class TemplateTabs final : public QWidget {
public:
    static constexpr int kCount = settings::kTemplateCount;

    explicit TemplateTabs(QWidget* parent);

    int currentIndex() const;
    /// One of the five tabs.
    void setCurrentIndex(int index);
    QTabBar* bar() const { return bar_; }
    QPlainTextEdit* box(int index) const;

    /// What the box shows as GBK, its lines joined by CR LF.
    std::string TemplateText(int index) const;
    void SetTemplateText(int index, std::string_view gbk);
    /// Whether the box shows something else than it was last loaded with.
    bool Edited(int index) const;
    /// What a character GBK lacks becomes in every box as it comes in.
    void SetInput(platform::NonGbk nonGbk);

private:
    QTabBar* bar_;
    std::array<QPlainTextEdit*, kCount> boxes_{};
    std::array<QString, kCount> loadedShown_{};  // the text each box showed when it was last loaded
    platform::NonGbk nonGbk_ = platform::NonGbk::Reference;
};

}  // namespace tessivane::app

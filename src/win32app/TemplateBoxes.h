// The template editor: a tab control showing one of five multi-line boxes, the box of the current
// tab; the texts the boxes were loaded with, so that a template only looked at keeps its bytes.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "settings/OptionTable.h"
#include "win32app/ControlWindows.h"

namespace tessivane::win32app {

class TemplateBoxes {
public:
    explicit TemplateBoxes(const ControlWindows& controls);

    int CurrentTab() const;
    /// Shows the tab and its box; the box takes the keyboard focus unless the tabs hold it.
    void ShowTab(int index);
    /// The next or previous tab, round the ends.
    void StepTab(int step);

    std::string TemplateText(int index) const;
    void SetTemplateText(int index, std::string_view gbk);
    bool Edited(int index) const;
    /// Replaces the box's kept selection with the text, beyond the reach of its undo, and gives it
    /// the focus with the caret after the text.
    void Insert(int index, std::wstring_view text);

private:
    HWND Box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

    HWND tabs_;
    std::array<HWND, settings::kTemplateCount> boxes_{};
    std::array<std::string, settings::kTemplateCount> loaded_;
    std::array<std::wstring, settings::kTemplateCount> loadedShown_;
};

/// The text a window holds now.
std::wstring WindowText(HWND window);

}  // namespace tessivane::win32app

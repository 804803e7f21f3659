// The template editor: a tab control over five multi-line boxes, and the text each box showed when
// it was last set; which box shows and takes the keys is the window model's to say.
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
    void SelectTab(int index);
    bool TabsHaveFocus() const { return GetFocus() == tabs_; }
    void Show(int index, bool shown);
    /// Once the window shows: Run gives the first box the focus.
    void Focus(int index);

    /// What the box shows as GBK.
    std::string TemplateText(int index) const;
    void SetTemplateText(int index, std::string_view gbk);
    /// Whether the box shows something else than it was last set to.
    bool Edited(int index) const;
    /// Replaces the box's kept selection with the text, beyond the reach of its undo, and gives it
    /// the focus with the caret after the text.
    void Insert(int index, std::wstring_view text);

private:
    HWND Box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

    HWND tabs_;
    std::array<HWND, settings::kTemplateCount> boxes_{};
    std::array<std::wstring, settings::kTemplateCount> loadedShown_;
};

/// The text a window holds now.
std::wstring WindowText(HWND window);

}  // namespace tessivane::win32app

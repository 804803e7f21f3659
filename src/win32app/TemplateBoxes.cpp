// The template editor: a tab control showing one of five multi-line boxes, the box of the current
// tab; the texts the boxes were loaded with, so that a template only looked at keeps its bytes.
#include "win32app/TemplateBoxes.h"

#include <commctrl.h>

#include <algorithm>

#include "win32app/WideText.h"
#include "window/ControlTable.h"

namespace tessivane::win32app {

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TemplateBoxes::TemplateBoxes(const ControlWindows& controls)
    : tabs_(controls.Handle(window::OptionControl(settings::OptionId::templateIndex))) {
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        boxes_.at(static_cast<std::size_t>(i)) = controls.Handle(window::TemplateBoxControl(i));
    }
}

int TemplateBoxes::CurrentTab() const {
    return static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0));
}

// A hidden box keeps the keyboard focus it had, and the keys would edit a template the user cannot
// see: the shown box takes the focus first, unless the tabs hold it for the arrow keys.
void TemplateBoxes::ShowTab(int index) {
    index = std::clamp(index, 0, settings::kTemplateCount - 1);
    if (CurrentTab() != index) {
        SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    ShowWindow(Box(index), SW_SHOWNA);
    if (GetFocus() != tabs_ && IsWindowVisible(tabs_)) {
        SetFocus(Box(index));
    }
    for (HWND other : boxes_) {
        if (other != Box(index)) {
            ShowWindow(other, SW_HIDE);
        }
    }
}

void TemplateBoxes::StepTab(int step) {
    ShowTab((CurrentTab() + step + settings::kTemplateCount) % settings::kTemplateCount);
}

// A byte that forms no GBK character shows as U+FFFD and would be saved as "?": a template that
// is only looked at keeps its file's bytes.
std::string TemplateBoxes::TemplateText(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const std::wstring text = WindowText(Box(index));
    return text == loadedShown_.at(i) ? loaded_.at(i) : ToGbk(text);
}

void TemplateBoxes::SetTemplateText(int index, std::string_view gbk) {
    const auto i = static_cast<std::size_t>(index);
    SetWindowTextW(Box(index), FromGbk(gbk).c_str());
    SendMessageW(Box(index), EM_EMPTYUNDOBUFFER, 0, 0);
    loaded_.at(i) = gbk;
    loadedShown_.at(i) = WindowText(Box(index));
}

bool TemplateBoxes::Edited(int index) const {
    return WindowText(Box(index)) != loadedShown_.at(static_cast<std::size_t>(index));
}

void TemplateBoxes::Insert(int index, std::wstring_view text) {
    const std::wstring token(text);
    SendMessageW(Box(index), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(token.c_str()));
    SendMessageW(Box(index), EM_EMPTYUNDOBUFFER, 0, 0);
    SetFocus(Box(index));
}

}  // namespace tessivane::win32app

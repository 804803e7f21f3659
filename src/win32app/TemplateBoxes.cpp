// The template editor: a tab control over five multi-line boxes, and the text each box showed when
// it was last set; which box shows and takes the keys is the window model's to say.
#include "win32app/TemplateBoxes.h"

#include <commctrl.h>

#include "win32app/WideText.h"
#include "window/ControlTable.h"

namespace tessivane::win32app {

std::wstring WindowText(HWND window) {
    // One unit more than the length leaves room for the null that GetWindowTextW writes, so an
    // empty window still gets a one-unit buffer.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Cut to the count GetWindowTextW returns, which leaves out the null; a failed read returns 0
    // and gives an empty string.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The tabs are the template-index option's control, and box i is template box control i, for each
// template.
TemplateBoxes::TemplateBoxes(const ControlWindows& controls)
    : tabs_(controls.Handle(window::OptionControl(settings::OptionId::templateIndex))) {
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        boxes_.at(static_cast<std::size_t>(i)) = controls.Handle(window::TemplateBoxControl(i));
    }
}

int TemplateBoxes::CurrentTab() const {
    return static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0));
}

void TemplateBoxes::SelectTab(int index) {
    if (CurrentTab() != index) {
        SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void TemplateBoxes::Show(int index, bool shown) {
    // SW_SHOWNA shows the box without activating the window.
    ShowWindow(Box(index), shown ? SW_SHOWNA : SW_HIDE);
}

void TemplateBoxes::Focus(int index) {
    if (IsWindowVisible(tabs_)) {
        SetFocus(Box(index));
    }
}

std::string TemplateBoxes::TemplateText(int index) const {
    return ToGbk(WindowText(Box(index)));
}

void TemplateBoxes::SetTemplateText(int index, std::string_view gbk) {
    SetWindowTextW(Box(index), FromGbk(gbk).c_str());
    // Emptying the undo buffer keeps Undo from bringing back the text the box held before.
    SendMessageW(Box(index), EM_EMPTYUNDOBUFFER, 0, 0);
    // Kept as the box reads it back, not as passed in, so Edited compares the box with itself.
    loadedShown_.at(static_cast<std::size_t>(index)) = WindowText(Box(index));
}

bool TemplateBoxes::Edited(int index) const {
    return WindowText(Box(index)) != loadedShown_.at(static_cast<std::size_t>(index));
}

void TemplateBoxes::Insert(int index, std::wstring_view text) {
    // Copied because EM_REPLACESEL needs a null-terminated string, which a view need not be.
    const std::wstring token(text);
    SendMessageW(Box(index), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(token.c_str()));
    SendMessageW(Box(index), EM_EMPTYUNDOBUFFER, 0, 0);
    SetFocus(Box(index));
}

}  // namespace tessivane::win32app

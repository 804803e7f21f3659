// The Win32 window as the window model sees it: its option controls, template boxes, import
// buttons, title, clipboard and message loop.
#include "win32app/Win32View.h"

#include <cstring>

#include "win32app/WideText.h"
#include "window/ControlTable.h"

namespace tessivane::win32app {

// Maps the option to its row in the control table, then to that row's window; the option must have
// a control, since OptionControl assumes one.
HWND Win32View::Option(settings::OptionId id) const {
    return controls_.Handle(window::OptionControl(id));
}

// Any value other than Files selects the folder import button.
HWND Win32View::Import(window::ImportButton button) const {
    return controls_.Handle(window::CommandButton(button == window::ImportButton::Files
                                                      ? window::Command::ImportFiles
                                                      : window::Command::ImportFolder));
}

void Win32View::SetChecked(settings::OptionId id, bool checked) {
    SendMessageW(Option(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// An item of -1 clears the selection, as CB_SETCURSEL does with that index.
void Win32View::SetListItem(settings::OptionId id, int item) {
    SendMessageW(Option(id), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

std::string Win32View::EditText(settings::OptionId id) {
    return ToGbk(WindowText(Option(id)));
}

void Win32View::SetEditText(settings::OptionId id, std::string_view gbk) {
    // The guard lives until the function returns, so it spans the SetWindowTextW call below, which
    // is when the edit control sees the new text.
    const InputRules::FromCode fromCode(rules_);
    SetWindowTextW(Option(id), FromGbk(gbk).c_str());
}

void Win32View::SetTemplateText(int index, std::string_view gbk) {
    const InputRules::FromCode fromCode(rules_);
    templates_.SetTemplateText(index, gbk);
}

// Unlike SetTemplateText, no FromCode guard is held here.
void Win32View::InsertIntoTemplate(int index, std::string_view utf8) {
    templates_.Insert(index, FromUtf8(utf8));
}

void Win32View::SetImportCaption(window::ImportButton button, std::string_view utf8) {
    SetWindowTextW(Import(button), FromUtf8(utf8).c_str());
}

void Win32View::EnableImport(window::ImportButton button, bool enabled) {
    EnableWindow(Import(button), enabled ? TRUE : FALSE);
}

void Win32View::SetTitle(std::string_view utf8) {
    SetWindowTextW(window_, FromUtf8(utf8).c_str());
}

void Win32View::CopyToClipboard(std::string_view utf8) {
    const std::wstring text = FromUtf8(utf8);
    // Counts the terminating null: three characters take (3 + 1) × 2 = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // SetClipboardData takes its data as movable global memory.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(window_)) {
        // EmptyClipboard runs first and must succeed before the data is set; the && skips
        // SetClipboardData otherwise.
        if (EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr) {
            memory = nullptr;  // the clipboard owns it now
        }
        CloseClipboard();
    }
    // Reached with the block still owned when opening, emptying or setting the clipboard failed,
    // so it is freed here rather than leaked.
    if (memory != nullptr) {
        GlobalFree(memory);
    }
}

}  // namespace tessivane::win32app

// The keys that move the focus as the Qt window's do: Tab and Shift+Tab through the controls in the
// control table's order, a template box typing a tab and left by Ctrl+Tab and Ctrl+Shift+Tab, and
// Return or Space pressing a focused link.
//
// The system's dialog keys cannot do it: they follow the windows' order, not the table's, and
// never enter the template boxes, which are children of the tab control.
#include "win32app/FocusKeys.h"

#include "win32app/WindowKeys.h"
#include "window/ControlTable.h"

namespace tessivane::win32app {
namespace {

bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

}  // namespace

bool FocusKeys::Handle(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    const window::ControlRow* row = controls_.RowOf(message.hwnd);
    if (row == nullptr) {
        return false;
    }
    if (message.wParam == VK_TAB) {
        if (row->kind != window::ControlKind::TemplateBox) {
            Move(*row, !Pressed(VK_SHIFT));
        } else if (const window::KeyRow* key = TemplateBoxKey(Pressed(VK_CONTROL), Pressed(VK_SHIFT))) {
            Move(*row, key->command == window::KeyCommand::NextControl);
        } else {
            SendMessageW(message.hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\t"));
        }
        return true;
    }
    if ((message.wParam == VK_RETURN || message.wParam == VK_SPACE) &&
        row->kind == window::ControlKind::Hyperlink) {
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(message.hwnd), STN_CLICKED),
                     reinterpret_cast<LPARAM>(message.hwnd));
        return true;
    }
    return false;
}

// The next control of the table that takes the focus and can, round the ends; an edit box takes it
// with its text selected, as a dialog gives it.
void FocusKeys::Move(const window::ControlRow& from, bool forward) {
    const auto rows = window::Controls();
    const auto count = static_cast<std::ptrdiff_t>(rows.size());
    const std::ptrdiff_t start = &from - rows.data();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t index = ((forward ? start + step : start - step) % count + count) % count;
        const window::ControlRow& row = rows[static_cast<std::size_t>(index)];
        HWND control = controls_.Handle(row);
        if (window::TakesFocus(row) && IsWindowVisible(control) && IsWindowEnabled(control)) {
            // The focus shows from now on, as the dialog keys would have it show.
            SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            SetFocus(control);
            if (row.kind == window::ControlKind::EditBox) {
                SendMessageW(control, EM_SETSEL, 0, -1);
            }
            return;
        }
    }
}

}  // namespace tessivane::win32app

// The window's message loop, and the hand-over of a run: every message already waiting dispatched
// the same way, the window's keys and the dialog keys (Tab, Return on a button) included.
#include "win32app/MessagePump.h"

namespace tessivane::win32app {
namespace {

bool IsPushButton(HWND control) {
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    const auto type = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
    return lstrcmpiW(className, L"Button") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

}  // namespace

int MessagePump::Run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Dispatch(message);
    }
    return static_cast<int>(message.wParam);
}

void MessagePump::DispatchPending() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void MessagePump::Dispatch(MSG& message) {
    if (!Translated(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (const HWND focus = GetFocus(); focus != focus_) {
        focus_ = focus;
        if (hooks_.focusMoved && focus != nullptr) {
            hooks_.focusMoved(focus);
        }
    }
}

bool MessagePump::Translated(MSG& message) {
    return IsWindow(window_) &&
           ((hooks_.keys && hooks_.keys(message)) || TranslateAcceleratorW(window_, keys_, &message) != 0 ||
            PressFocusedButton(message) || IsDialogMessageW(window_, &message));
}

// Outside a dialog Return on a button would be the dialog's OK: it presses the button, as Space does.
bool MessagePump::PressFocusedButton(const MSG& message) const {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || !IsChild(window_, message.hwnd) ||
        !IsPushButton(message.hwnd)) {
        return false;
    }
    SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
}

}  // namespace tessivane::win32app

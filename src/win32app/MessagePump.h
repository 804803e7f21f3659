// The window's message loop, and the hand-over of a run: every message already waiting dispatched
// the same way, the window's keys and the dialog keys (Tab, Return on a button) included.
#pragma once

#include <windows.h>

#include <functional>

namespace tessivane::win32app {

class MessagePump {
public:
    struct Hooks {
        std::function<bool(const MSG&)> keys;  // the window's own keys, before the system's: true when done
        std::function<void(HWND)> focusMoved;  // a message moved the keyboard focus to this window
    };

    /// keys: the window's key commands, sent to it as WM_COMMAND.
    MessagePump(HWND window, HACCEL keys, Hooks hooks)
        : window_(window), keys_(keys), hooks_(std::move(hooks)) {}

    /// Until the quit message; gives its exit code.
    int Run();
    /// Every message already waiting, up to a quit message, which stays queued for Run.
    void DispatchPending();

private:
    void Dispatch(MSG& message);
    bool Translated(MSG& message);
    bool PressFocusedButton(const MSG& message) const;

    HWND window_;
    HACCEL keys_;
    Hooks hooks_;
    HWND focus_ = nullptr;
};

}  // namespace tessivane::win32app

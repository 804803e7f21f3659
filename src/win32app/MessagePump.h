// The window's message loop, and the hand-over of a run: every message already waiting dispatched
// the same way, the window's keys and the dialog keys (Tab, Return on a button) included.
#pragma once

#include <windows.h>

namespace tessivane::win32app {

class MessagePump {
public:
    /// keys: the window's key commands, sent to it as WM_COMMAND.
    MessagePump(HWND window, HACCEL keys) : window_(window), keys_(keys) {}

    /// Until the quit message; gives its exit code.
    int Run();
    /// Every message already waiting, up to a quit message, which stays queued for Run.
    void DispatchPending();

private:
    void Dispatch(MSG& message);
    bool PressFocusedButton(const MSG& message) const;

    HWND window_;
    HACCEL keys_;
};

}  // namespace tessivane::win32app

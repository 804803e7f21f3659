// The keys that move the focus as the Qt window's do: Tab and Shift+Tab through the controls in the
// control table's order, a template box typing a tab and left by Ctrl+Tab and Ctrl+Shift+Tab, and
// Return or Space pressing a focused link.
#pragma once

#include <windows.h>

#include "win32app/ControlWindows.h"

namespace tessivane::win32app {

class FocusKeys {
public:
    FocusKeys(HWND window, const ControlWindows& controls) : window_(window), controls_(controls) {}

    /// True when the message was one of these keys, which is then done.
    bool Handle(const MSG& message);

private:
    void Move(const window::ControlRow& from, bool forward);

    HWND window_;
    const ControlWindows& controls_;
};

}  // namespace tessivane::win32app

// The keys that work anywhere in the window, as WM_COMMAND identifiers of their own: F1 the help,
// Ctrl+S the save link's command, Ctrl+PageDown and Ctrl+PageUp the next and previous template.
#pragma once

#include <windows.h>

namespace tessivane::win32app {

// Below the controls' identifiers, and clear of IDOK and IDCANCEL, which the dialog keys send.
enum KeyCommand : WORD { kHelpKey = 100, kSaveKey, kNextTabKey, kPreviousTabKey };

/// The table the message loop translates the keys with; the caller destroys it.
HACCEL CreateWindowKeys();

}  // namespace tessivane::win32app

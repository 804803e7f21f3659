// The key table's window-wide keys as an accelerator table: each row sends WM_COMMAND with an
// identifier of its own.
#pragma once

#include <windows.h>

#include "window/KeyTable.h"

namespace tessivane::win32app {

/// The table the message loop translates the keys with; the caller destroys it. The template
/// boxes' rows are left to the system, whose edit boxes answer Tab themselves.
HACCEL CreateWindowKeys();

/// The row of a key's WM_COMMAND identifier, or none.
const window::KeyRow* KeyWithId(WORD id);

}  // namespace tessivane::win32app

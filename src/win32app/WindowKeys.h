// The key table's window-wide keys as an accelerator table: each row sends WM_COMMAND with an
// identifier of its own.
#pragma once

#include <windows.h>

#include "window/KeyTable.h"

namespace tessivane::win32app {

/// The table the message loop translates the keys with; the caller destroys it. The template
/// boxes' rows are FocusKeys' to answer.
HACCEL CreateWindowKeys();

/// The row of a key's WM_COMMAND identifier, or none.
const window::KeyRow* KeyWithId(WORD id);

/// The template boxes' row of Tab with these modifiers, or none: then Tab types a tab there.
const window::KeyRow* TemplateBoxKey(bool control, bool shift);

}  // namespace tessivane::win32app

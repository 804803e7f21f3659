// The Windows program from its start to its end: shared objects, the window, the message loop,
// shutdown.
#pragma once

namespace tessivane::win32app {

/// show: how the window is first shown, as Windows hands it to the program.
int StartUp(int show);

}  // namespace tessivane::win32app

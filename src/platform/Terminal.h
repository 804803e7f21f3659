// What the program can tell about the terminal it writes to.
#pragma once

namespace tessivane::platform {

/// True when the standard error stream goes to a terminal, where a redrawn progress line makes sense.
bool StandardErrorIsTerminal();

}  // namespace tessivane::platform

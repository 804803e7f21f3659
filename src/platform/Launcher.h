// Starting other programs: the desktop's handler for a folder or address.
#pragma once

#include <string>
#include <vector>

namespace tessivane::platform {

/// Starts a program with these arguments, UTF-8 texts (argv[0] looked up on PATH), without
/// waiting for it; false when it could not be started. On Windows, where a program reads its
/// command line its own way, the arguments after the first are joined by blanks and handed over
/// as they are (explorer's "/n,\"C:\\site\\\"").
bool StartProgram(const std::vector<std::string>& argv);

/// True when a program of that name is found on PATH (on Windows, as the system searches for one).
bool ProgramExists(const std::string& name);

/// Opens a folder or an address (UTF-8) with the desktop's handler.
bool OpenWithDesktop(const std::string& target);

}  // namespace tessivane::platform

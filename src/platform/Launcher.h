// Starting other programs: the file manager, the desktop's handler for a folder or address.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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

/// The display mode of a started program when none is given.
inline constexpr int kShowNormal = 1;

/// The file manager's command line for a path (its text as the command line takes it), or the
/// path itself for a program to run.
std::string ExplorerCommandLine(std::string_view path, bool newWindow, bool openPath, bool asRoot);

/// Shows the path in the file manager "explorer" where one exists; elsewhere the folder (or, when
/// openPath is off, the folder that holds the path) is opened with the desktop's handler. `wait`
/// and `show` have no effect on this system. True when a program could be started.
bool OpenInExplorer(const std::filesystem::path& path, bool newWindow = false, bool openPath = false,
                    bool asRoot = false, bool wait = false, int show = kShowNormal);

}  // namespace tessivane::platform

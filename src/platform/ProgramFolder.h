// Where the running program lives and where its settings go.
#pragma once

#include <filesystem>
#include <optional>

namespace tessivane::platform {

/// The running executable's own path.
std::filesystem::path ProgramFile();

/// The folder that holds the running executable.
std::filesystem::path ProgramFolder();

/// The per-user configuration folder for this program: $XDG_CONFIG_HOME/tessivane, or
/// ~/.config/tessivane, the home folder taken from HOME or, where HOME is not set (a service, env
/// -i), from the user database. On Windows %APPDATA%\Tessivane, the roaming application data
/// folder taken from APPDATA or, without it, from the system. Nothing when no such folder is known.
std::optional<std::filesystem::path> UserConfigFolder();

/// Whether no other user can change what the folder holds: it and every folder above it belong to
/// this user or the superuser and let no one else write, but for a sticky folder (/tmp), whose
/// entries only their owners can move. Settings from a folder that another user can write would
/// let that user fill the pages. On Windows: the folder belongs to this user, the administrators or
/// the system, and its access list lets no one else write in it or change it.
bool IsPrivateFolder(const std::filesystem::path& folder);

/// True when a file can be created in the folder.
bool FolderIsWritable(const std::filesystem::path& folder);

/// True for /usr, /opt and every folder below them: the system's installed software, which the
/// program never writes into, even when it may (run by the superuser). On Windows the same for the
/// Program Files folders and the Windows folder.
bool IsSystemFolder(const std::filesystem::path& folder);

/// Whether the settings live in the program's own folder rather than in the user's. On POSIX when
/// the folder can be written, is no system folder and no other user can write it. On Windows, as a
/// portable program's do, when the copy was unpacked from the portable zip (the marker file
/// "portable.txt" lies beside it), the folder is no system folder and this user may add files to
/// it: an installed copy keeps them in %APPDATA%.
bool KeepsSettingsBeside(const std::filesystem::path& programFolder);

}  // namespace tessivane::platform

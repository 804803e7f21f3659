// Replacing a file whole through a temporary file beside it, over POSIX calls.
#pragma once

#include <filesystem>
#include <string_view>

namespace tessivane::platform {

/// Writes the bytes to a temporary file in the file's folder and renames it over the name, so a
/// reader sees the old file or the new one. The new file keeps the old one's owner and mode
/// (false, and the old file left, when the owner cannot be kept); a file that was not there
/// gets the mode the umask leaves. A temporary stays locked while it is written, so that the
/// next replacement of the name can tell one left by a killed save and remove it.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tessivane::platform

// Temporary files beside the file they are to replace: ".NAME." and six letters or digits, made
// with the mode the umask leaves and locked while they are written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessivane::platform {

/// The start of the names of the temporaries of `path`: "." + its name + ".".
std::string TemporaryPrefix(const std::filesystem::path& path);

/// Whether an entry's name is one of the temporaries with that prefix.
bool IsTemporaryName(std::string_view name, std::string_view prefix);

/// A new temporary in the folder, open for writing and locked; -1, with errno set, when none can be
/// made.
int CreateTemporary(const std::filesystem::path& folder, std::string_view prefix,
                    std::filesystem::path& name);

/// Whether the open file is still the one under this name (no one removed or replaced it).
bool StillNamed(int fd, const std::filesystem::path& name);

/// Removes the temporaries with that prefix whose lock can be taken: their writer is gone, killed
/// before its rename.
void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix);

/// Writes every byte, going on after interruptions; false, with errno set, at the first error.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace tessivane::platform

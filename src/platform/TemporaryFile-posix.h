// The program's temporaries, made and cleaned up in a folder held open, over POSIX calls.
#pragma once

#include <string>
#include <string_view>

namespace tessivane::platform {

/// A new temporary in the open folder, named as IsTemporaryName says, open for writing with the
/// mode the umask leaves; -1, with errno set, when none can be made. Its name goes to `name`.
int CreateTemporaryAt(int folder, std::string& name);

/// Gives the open, unnamed file (O_TMPFILE) a new temporary name in the open folder, as
/// CreateTemporaryAt names one; -1, with errno set, when it cannot be linked.
int LinkTemporaryAt(int folder, int fd, std::string& name);

/// Links the open, unnamed file under the name; -1, with errno set (EEXIST for a name that is
/// taken), when it cannot be linked.
int LinkUnnamedAt(int folder, int fd, const char* name);

/// Whether unnamed files can be linked in at all: the process's descriptors are seen in /proc.
bool CanLinkUnnamed();

/// Removes the temporaries of the open folder whose process is gone: they were left by a write
/// that was killed before its rename. A temporary of a live process, this one included, stays.
void RemoveStaleTemporariesAt(int folder);

/// Writes every byte, going on after interruptions; false, with errno set, at the first error.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace tessivane::platform

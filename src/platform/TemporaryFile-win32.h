// The program's temporaries in a folder, made and cleaned up over Windows calls.
#pragma once

#include <string>

#include "platform/WinFiles-win32.h"

namespace tessivane::platform {

/// A new temporary in the folder (its API path, ending in a backslash), named as IsTemporaryName
/// says, open for writing; no handle, with GetLastError set, when none can be made. Its full path
/// goes to `path`.
UniqueHandle CreateTemporaryIn(const std::wstring& folder, std::wstring& path);

/// Removes the temporaries of the folder whose process is gone: they were left by a write that was
/// killed before its rename. A temporary of a live process, this one included, stays.
void RemoveStaleTemporariesIn(const std::wstring& folder);

}  // namespace tessivane::platform

// Helpers the Windows side of the file-system seam shares: handles, paths for the API, causes.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/FileSystem.h"

namespace tessivane::platform {

/// A handle closed when it goes.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(UniqueHandle&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }

    HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    /// Closes now; false, with GetLastError set, when closing failed.
    bool Close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || handle == nullptr || CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

/// The path as the wide calls take it: made absolute by the system (AbsolutePath), and marked "\\?\"
/// ("\\?\UNC\" for a share) when it is too long for them otherwise, so that a deep output folder is no
/// failure here that it is not on Linux. A "\\?\" or "\\.\" path goes to them as it is.
std::wstring ApiPath(const std::filesystem::path& path);

/// The cause of a failed open or create of the path: the system's, but for a path below a file,
/// which is not_a_directory as on a POSIX system rather than "path not found".
std::error_code OpenError(DWORD code, const std::filesystem::path& path);

/// What the open handle leads to: kind, size, identity (volume serial and file index), links,
/// read-only attribute, time of the last change.
PathInfo InfoOf(HANDLE handle);

/// Whether a reparse point of this tag is a link: a symbolic link or a junction.
bool IsLinkTag(DWORD tag);

/// A name looked at without following a link of its own, then through it, as FileSystem::Classify.
PathInfo ClassifyName(const std::wstring& apiPath);

}  // namespace tessivane::platform

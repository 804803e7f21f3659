// Helpers the Windows side of the file-system seam shares: causes, identities.
#include "platform/WinFiles-win32.h"

#include "platform/SystemError-win32.h"

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsNotFound(DWORD code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME ||
           code == ERROR_BAD_NETPATH || code == ERROR_BAD_NET_NAME || code == ERROR_INVALID_DRIVE ||
           code == ERROR_DIRECTORY;
}

std::int64_t UnixSeconds(const FILETIME& time) {
    // FILETIME counts 100 ns from 1601-01-01; 11644473600 s lie between that and 1970-01-01.
    const auto ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32U) | time.dwLowDateTime;
    return static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
}

UniqueHandle OpenForLook(const std::wstring& apiPath, bool followLinks) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    return UniqueHandle(CreateFileW(apiPath.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                    flags, nullptr));
}

bool IsLink(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) != 0 &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsLinkTag(tag.ReparseTag);
}

// A name that cannot be opened at all, not even to look at it: what its attributes say.
PathInfo InfoWithoutHandle(const std::wstring& apiPath, DWORD openError) {
    PathInfo info;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(apiPath.c_str(), GetFileExInfoStandard, &data)) {
        if (!IsNotFound(GetLastError())) {
            info.error = Win32Error(openError);
        }
        return info;
    }
    info.kind =
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::Regular;
    info.linkCount = 1;
    info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32U) | data.nFileSizeLow;
    info.writable = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    info.modified = UnixSeconds(data.ftLastWriteTime);
    return info;
}

}  // namespace

bool IsLinkTag(DWORD tag) {
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

std::error_code OpenError(DWORD code, const fs::path& path) {
    if (code != ERROR_PATH_NOT_FOUND && code != ERROR_DIRECTORY) {
        return Win32Error(code);
    }
    // The levels from the top down, to the first that is missing or no folder: a file there makes
    // the path lead below a file. Each level costs a look, but only levels that exist are passed.
    const std::wstring full = ApiPath(path);
    for (std::size_t end = full.find_first_of(L"\\/", PathRoot(fs::path(full)).native().size());
         end != std::wstring::npos; end = full.find_first_of(L"\\/", end + 1)) {
        const std::wstring level = full.substr(0, end);
        const DWORD attributes =
            level.ends_with(L':') ? FILE_ATTRIBUTE_DIRECTORY : GetFileAttributesW(level.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            break;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            return std::make_error_code(std::errc::not_a_directory);
        }
    }
    return Win32Error(code);
}

PathInfo InfoOf(HANDLE handle) {
    PathInfo info;
    const DWORD type = GetFileType(handle);
    // A pipe or a device gives no file's information: its kind is all there is to tell.
    if (type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR) {
        info.kind = type == FILE_TYPE_PIPE ? PathKind::Fifo : PathKind::Other;
        return info;
    }
    BY_HANDLE_FILE_INFORMATION file{};
    if (!GetFileInformationByHandle(handle, &file)) {
        info.error = LastWin32Error();
        return info;
    }
    if ((file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        info.kind = PathKind::Folder;
    } else {
        info.kind = type == FILE_TYPE_DISK ? PathKind::Regular : PathKind::Other;
    }
    info.linkCount = file.nNumberOfLinks;
    info.size = (static_cast<std::uint64_t>(file.nFileSizeHigh) << 32U) | file.nFileSizeLow;
    info.writable = (file.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    info.device = file.dwVolumeSerialNumber;
    info.inode = (static_cast<std::uint64_t>(file.nFileIndexHigh) << 32U) | file.nFileIndexLow;
    info.modified = UnixSeconds(file.ftLastWriteTime);
    return info;
}

PathInfo ClassifyName(const std::wstring& apiPath) {
    const UniqueHandle own = OpenForLook(apiPath, false);
    if (!own) {
        const DWORD code = GetLastError();
        if (IsNotFound(code)) {
            return {};
        }
        return InfoWithoutHandle(apiPath, code);
    }
    if (!IsLink(own.Get())) {
        return InfoOf(own.Get());
    }
    const UniqueHandle target = OpenForLook(apiPath, true);
    PathInfo info = target ? InfoOf(target.Get()) : PathInfo{};
    info.isLink = true;
    return info;
}

}  // namespace tessivane::platform

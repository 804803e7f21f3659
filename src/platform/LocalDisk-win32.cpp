// The local disk's Windows calls: opening, looking at, listing, creating and renaming; failure is a cause.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/BufferedWholeFile.h"
#include "platform/CodePage.h"
#include "platform/FileReading.h"
#include "platform/LocalDisk.h"
#include "platform/SystemError-win32.h"
#include "platform/TemporaryFile-win32.h"
#include "platform/WinFiles-win32.h"

namespace tessivane::platform {
namespace fs = std::filesystem;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// ReadFile and WriteFile move at most this much in one call.
constexpr std::size_t kMostPerCall = std::size_t{1} << 30;

// One ReadFile: the count read (0 at the end), or the cause.
std::error_code ReadSome(HANDLE file, char* into, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    if (!::ReadFile(file, into, static_cast<DWORD>(std::min(size, kMostPerCall)), &read, nullptr)) {
        return LastWin32Error();
    }
    got = read;
    return {};
}

// Only regular files are read: a folder, a pipe or a device is named, never read from.
FileRead ReadRegular(const fs::path& path, const std::wstring& apiPath, const ReadExtent& extent) {
    // A device would be read from; a name that Windows cuts or refuses would be another file or none.
    const std::error_code refusal = EntryNameRefusal(path.filename());
    if (refusal.category() == FileErrorCategory()) {
        return FileRead::Failure(refusal);
    }
    const UniqueHandle file(CreateFileW(apiPath.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        return FileRead::Failure(OpenError(GetLastError(), path));
    }
    return ReadOpenFile(InfoOf(file.Get()), extent, [&file](char* into, std::size_t size, std::size_t& got) {
        return ReadSome(file.Get(), into, size, got);
    });
}

// Whether another program holds the file open without leave to delete it: Windows then refuses to
// replace it, but calls that "access denied".
bool HeldOpen(const std::wstring& path) {
    const UniqueHandle file(CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

// The file's attributes that a page keeps when it replaces the file.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the temporary in the place of a file the name holds, keeping its attributes. A read-only
// file is replaced too, as rename does on Linux: its mark is taken off, and put on the new file.
std::error_code ReplaceKeepingAttributes(const std::wstring& temporary, const std::wstring& target) {
    const DWORD old = GetFileAttributesW(target.c_str());
    const bool link = old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (old != INVALID_FILE_ATTRIBUTES && !link && (old & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    const bool readOnly = old != INVALID_FILE_ATTRIBUTES && !link && (old & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly) {
        SetFileAttributesW(target.c_str(), old & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD code = GetLastError();
        if (readOnly) {
            SetFileAttributesW(target.c_str(), old);
        }
        return Win32Error(code == ERROR_ACCESS_DENIED && HeldOpen(target) ? ERROR_SHARING_VIOLATION : code);
    }
    if (old != INVALID_FILE_ATTRIBUTES && !link && (old & kKeptAttributes) != 0) {
        SetFileAttributesW(target.c_str(), (old & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE);
    }
    return {};
}

// Puts the closed temporary under its name, in one rename, so that the name holds the old file or
// the new one whatever stops the program (ReplaceFileW takes several steps, and Wine's leaves the
// name empty between them). A new name costs no look at what the name held.
std::error_code Rename(const std::wstring& temporary, const std::wstring& target) {
    if (MoveFileExW(temporary.c_str(), target.c_str(), 0)) {
        return {};
    }
    const DWORD code = GetLastError();
    if (code != ERROR_ALREADY_EXISTS && code != ERROR_FILE_EXISTS) {
        return Win32Error(code);
    }
    return ReplaceKeepingAttributes(temporary, target);
}

// Gives the new file the owner and access list of the file it replaces, as ReplaceFileW would; a
// new file keeps what the folder hands down. Fails when the owner cannot be kept.
std::error_code TakeSecurity(const std::wstring& temporary, const std::wstring& target) {
    constexpr SECURITY_INFORMATION kKept = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    if (!GetFileSecurityW(target.c_str(), kKept, nullptr, 0, &size)) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND) {
            return {};
        }
        if (code != ERROR_INSUFFICIENT_BUFFER) {
            return Win32Error(code);
        }
    }
    std::vector<BYTE> descriptor(size);
    if (!GetFileSecurityW(target.c_str(), kKept, descriptor.data(), size, &size) ||
        !SetFileSecurityW(temporary.c_str(), kKept, descriptor.data())) {
        return LastWin32Error();
    }
    return {};
}

// A file written under a temporary of its folder until it is whole.
class LocalWholeFile final : public BufferedWholeFile {
public:
    LocalWholeFile(std::shared_ptr<const UniqueHandle> folder, UniqueHandle file, std::wstring temporary,
                   std::wstring target, bool flush)
        : folder_(std::move(folder)),
          file_(std::move(file)),
          temporary_(std::move(temporary)),
          target_(std::move(target)),
          flush_(flush) {}
    ~LocalWholeFile() override { Abandon(); }
    LocalWholeFile(const LocalWholeFile&) = delete;
    LocalWholeFile& operator=(const LocalWholeFile&) = delete;

private:
    bool IsOpen() const override { return static_cast<bool>(file_); }

    std::error_code Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            DWORD written = 0;
            const auto size = static_cast<DWORD>(std::min(bytes.size(), kMostPerCall));
            if (!::WriteFile(file_.Get(), bytes.data(), size, &written, nullptr)) {
                return LastWin32Error();
            }
            bytes.remove_prefix(written);
        }
        return {};
    }

    void Place() override {
        if (!Failure() && flush_ && !FlushFileBuffers(file_.Get())) {
            Fail(LastWin32Error());
        }
        if (!file_.Close()) {
            Fail(LastWin32Error());
        }
        if (!Failure()) {
            Fail(Rename(temporary_, target_));
        }
        if (Failure()) {
            DeleteFileW(temporary_.c_str());
        }
    }

    void Drop() override {
        file_.Close();
        DeleteFileW(temporary_.c_str());
    }

    std::shared_ptr<const UniqueHandle> folder_;  // held open until the file is in place
    UniqueHandle file_;
    std::wstring temporary_;
    std::wstring target_;
    bool flush_;
};

// Each entry of the folder (its API path, ending in a backslash) but "." and "..", until `each`
// says to stop; the cause when the folder cannot be read.
template <typename Each>
std::error_code ForEachEntry(const std::wstring& folder, Each each) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // A drive's root lists no "." of its own: an empty root has nothing at all.
        return GetLastError() == ERROR_FILE_NOT_FOUND ? std::error_code() : LastWin32Error();
    }
    bool more = true;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") {
            more = each(entry);
        }
    } while (more && FindNextFileW(search, &entry));
    const DWORD code = more ? GetLastError() : ERROR_NO_MORE_FILES;
    FindClose(search);
    return code == ERROR_NO_MORE_FILES ? std::error_code() : Win32Error(code);
}

// A folder held open without leave to delete it: Windows then refuses to rename or remove it, or
// any folder above it, while a run writes into it, so its path keeps leading to it.
class LocalFolder final : public Folder {
public:
    LocalFolder(fs::path path, std::wstring apiPath, UniqueHandle handle)
        : path_(std::move(path)),
          base_(std::move(apiPath)),
          handle_(std::make_shared<const UniqueHandle>(std::move(handle))) {
        if (!base_.ends_with(L'\\')) {
            base_ += L'\\';
        }
    }

    const fs::path& Path() const override { return path_; }

    PathInfo Info() override { return InfoOf(handle_->Get()); }

    PathInfo Classify(const fs::path& name) override { return ClassifyName(base_ + name.native()); }

    FileRead ReadFile(const fs::path& name, std::uint64_t cap) override {
        return ReadRegular(name, base_ + name.native(), {cap, std::nullopt});
    }

    std::unique_ptr<WholeFile> StartFile(const fs::path& name, const WritePolicy& policy,
                                         std::error_code& error) override {
        error = EntryNameRefusal(name);
        if (error) {
            return nullptr;
        }
        std::wstring temporary;
        UniqueHandle file = CreateTemporaryIn(base_, temporary);
        if (!file) {
            error = LastWin32Error();
            return nullptr;
        }
        std::wstring target = base_ + name.native();
        if (policy.keep == WritePolicy::Keep::OwnerAndMode) {
            error = TakeSecurity(temporary, target);
            if (error) {
                file.Close();
                DeleteFileW(temporary.c_str());
                return nullptr;
            }
        }
        return std::make_unique<LocalWholeFile>(handle_, std::move(file), std::move(temporary),
                                                std::move(target), policy.flush);
    }

    std::error_code ListEntries(const std::function<void(const FolderEntry&)>& each) override {
        return ForEachEntry(base_, [&](const WIN32_FIND_DATAW& entry) {
            each({path_ / entry.cFileName, EntryKind(entry)});
            return true;
        });
    }

    // The files' numbers come with the listing, a buffer of entries at a time; where the file
    // system does not give them, each entry is looked at.
    std::error_code FindFiles(
        const std::set<FileIdentity>& files,
        const std::function<void(const fs::path&, const FileIdentity&)>& found) override {
        const std::uint64_t volume = Info().device;
        std::vector<std::uint64_t> buffer(kListingBytes / sizeof(std::uint64_t));  // aligned as the entries
        FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
        while (GetFileInformationByHandleEx(handle_->Get(), kind, buffer.data(), kListingBytes)) {
            kind = FileIdBothDirectoryInfo;
            const auto* bytes = reinterpret_cast<const BYTE*>(buffer.data());
            for (DWORD offset = 0;;) {
                const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes + offset);
                const std::wstring_view name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
                // A reparse point's tag stands where its extended attributes' size would.
                const bool link =
                    (entry->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsLinkTag(entry->EaSize);
                const FileIdentity file{volume, static_cast<std::uint64_t>(entry->FileId.QuadPart)};
                if (name != L"." && name != L".." && !link && files.count(file) != 0) {
                    found(fs::path(name), file);
                }
                if (entry->NextEntryOffset == 0) {
                    break;
                }
                offset += entry->NextEntryOffset;
            }
        }
        const DWORD code = GetLastError();
        if (code == ERROR_NO_MORE_FILES || code == ERROR_FILE_NOT_FOUND) {
            return {};
        }
        if (kind == FileIdBothDirectoryRestartInfo) {
            return FindFilesByLook(files, found);
        }
        return Win32Error(code);
    }

    bool Empty() override {
        bool empty = true;
        const std::error_code error = ForEachEntry(base_, [&empty](const WIN32_FIND_DATAW&) {
            empty = false;
            return false;
        });
        return empty && !error;
    }

    void RemoveStaleTemporaries() override { RemoveStaleTemporariesIn(base_); }

    std::error_code RemoveFile(const fs::path& name) override {
        if (!IsEntryName(name)) {
            return std::make_error_code(std::errc::invalid_argument);
        }
        return DeleteFileW((base_ + name.native()).c_str()) ? std::error_code() : LastWin32Error();
    }

private:
    static constexpr DWORD kListingBytes = 64 * 1024;

    std::error_code FindFilesByLook(const std::set<FileIdentity>& files,
                                    const std::function<void(const fs::path&, const FileIdentity&)>& found) {
        return ForEachEntry(base_, [&](const WIN32_FIND_DATAW& entry) {
            const PathInfo info = ClassifyName(base_ + entry.cFileName);
            if (!info.isLink && info.kind != PathKind::Missing && files.count(FileIdentity::Of(info)) != 0) {
                found(fs::path(entry.cFileName), FileIdentity::Of(info));
            }
            return true;
        });
    }

    // The kind the listing already knows; a further look only for links, which are followed.
    PathKind EntryKind(const WIN32_FIND_DATAW& entry) const {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return ClassifyName(base_ + entry.cFileName).kind;
        }
        return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder
                                                                        : PathKind::Regular;
    }

    fs::path path_;
    std::wstring base_;  // the folder's final path, as the system found it when it was opened
    std::shared_ptr<const UniqueHandle> handle_;
};

// The path the system reached through the handle, links resolved; the path given when it will
// not tell.
std::wstring FinalPath(HANDLE handle, const std::wstring& given) {
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            return given;
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);
    }
    return given;
}

}  // namespace

FileRead LocalDisk::Read(const fs::path& path, const ReadExtent& extent) {
    return ReadRegular(path, ApiPath(path), extent);
}

std::unique_ptr<Folder> LocalDisk::OpenFolder(const fs::path& folder, std::error_code& error) {
    const fs::path named = folder.empty() ? fs::path(L".") : folder;
    const std::wstring apiPath = ApiPath(named);
    UniqueHandle handle(CreateFileW(apiPath.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) {
        error = OpenError(GetLastError(), named);
        return nullptr;
    }
    const PathInfo info = InfoOf(handle.Get());
    if (info.kind != PathKind::Folder) {
        error = info.error ? info.error : std::make_error_code(std::errc::not_a_directory);
        return nullptr;
    }
    std::wstring base = FinalPath(handle.Get(), apiPath);
    return std::make_unique<LocalFolder>(folder, std::move(base), std::move(handle));
}

PathInfo LocalDisk::Classify(const fs::path& path) {
    return ClassifyName(ApiPath(path));
}

std::error_code LocalDisk::CreateFolder(const fs::path& path) {
    // Such a folder would be a device's name, another name, or a file's alternate stream.
    fs::path refused;
    if (const std::error_code refusal = PathNameRefusal(path, refused)) {
        return refusal;
    }
    if (EntryNameRefusal(path.filename()) == std::errc::filename_too_long) {
        return std::make_error_code(std::errc::filename_too_long);
    }
    if (CreateDirectoryW(ApiPath(path).c_str(), nullptr)) {
        return {};
    }
    return OpenError(GetLastError(), path);
}

}  // namespace tessivane::platform

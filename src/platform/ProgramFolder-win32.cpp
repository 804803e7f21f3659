// Where the running program lives and where its settings go, over Windows calls: beside a portable
// copy, or in the user's %APPDATA%.
#include "platform/ProgramFolder.h"

#include <windows.h>
// These need windows.h before them.
#include <aclapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include "platform/ProgramFolder-win32.h"
#include "platform/WinFiles-win32.h"

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> KnownFolder(const KNOWNFOLDERID& id) {
    wchar_t* path = nullptr;
    std::optional<fs::path> folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) {
        folder = fs::path(path);
    }
    CoTaskMemFree(path);
    return folder;
}

// The security identifier of the user the program runs as, in the buffer.
PSID CurrentUser(std::vector<BYTE>& buffer) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return nullptr;
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    buffer.resize(size);
    const bool found = GetTokenInformation(token, TokenUser, buffer.data(), size, &size) != 0;
    CloseHandle(token);
    return found ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid : nullptr;
}

bool IsTrusted(PSID sid, PSID user) {
    return (user != nullptr && EqualSid(sid, user)) || IsWellKnownSid(sid, WinLocalSystemSid) ||
           IsWellKnownSid(sid, WinBuiltinAdministratorsSid);
}

// Rights that let their holder put files into the folder, take them out or change who may.
constexpr ACCESS_MASK kWriteRights = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD | DELETE |
                                     WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

bool OnlyTrustedMayWrite(const ACL& acl, PSID user) {
    for (DWORD i = 0; i < acl.AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(&acl), i, &entry)) {
            return false;
        }
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        const bool applies = (allowed->Header.AceFlags & INHERIT_ONLY_ACE) == 0;
        if (allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE && applies &&
            (allowed->Mask & kWriteRights) != 0 && !IsTrusted(const_cast<DWORD*>(&allowed->SidStart), user)) {
            return false;
        }
    }
    return true;
}

// The marker file the portable zip holds beside the programs.
constexpr wchar_t kPortableMarker[] = L"portable.txt";

// The token of the program's own process, closed when it goes.
std::unique_ptr<void, decltype(&CloseHandle)> ProcessToken() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &token);
    return {token, &CloseHandle};
}

// What Windows reports of a folder's access: its security descriptor, none where the file system
// keeps no access lists, and whether its volume can be written at all.
class FolderAccess {
public:
    explicit FolderAccess(const fs::path& folder) : path_(ApiPath(folder)) {
        const DWORD attributes = GetFileAttributesW(path_.c_str());
        folder_ = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!folder_) {
            return;
        }
        const SECURITY_INFORMATION wanted =
            OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
        DWORD size = 0;
        GetFileSecurityW(path_.c_str(), wanted, nullptr, 0, &size);
        descriptor_.resize(size);
        if (size == 0 || !GetFileSecurityW(path_.c_str(), wanted, descriptor_.data(), size, &size)) {
            // A file system without access lists says so; any other failure shuts the folder.
            const DWORD error = GetLastError();
            unsupported_ = error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION;
            descriptor_.clear();
        }
    }

    bool IsFolder() const { return folder_ && (unsupported_ || !descriptor_.empty()); }
    /// Nothing where the file system keeps no access lists.
    PSECURITY_DESCRIPTOR Descriptor() const {
        return descriptor_.empty() ? nullptr : const_cast<BYTE*>(descriptor_.data());
    }
    bool ReadOnlyVolume() const {
        wchar_t root[MAX_PATH + 1] = {};
        DWORD flags = 0;
        return GetVolumePathNameW(path_.c_str(), root, MAX_PATH) &&
               GetVolumeInformationW(root, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
               (flags & FILE_READ_ONLY_VOLUME) != 0;
    }

private:
    std::wstring path_;
    bool folder_ = false;
    bool unsupported_ = false;
    std::vector<BYTE> descriptor_;
};

// Whether one path is the other or lies below it, letters of either case alike.
bool IsWithin(const fs::path& path, const fs::path& root) {
    auto part = path.begin();
    for (auto rootPart = root.begin(); rootPart != root.end(); ++rootPart, ++part) {
        if (rootPart->empty()) {
            continue;  // a trailing separator
        }
        if (part == path.end() || _wcsicmp(part->c_str(), rootPart->c_str()) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

fs::path ProgramFile() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return fs::path(path);
        }
        path.resize(path.size() * 2);
    }
}

fs::path ProgramFolder() {
    const fs::path exe = ProgramFile();
    std::error_code error;
    return exe.empty() ? fs::current_path(error) : exe.parent_path();
}

std::optional<fs::path> UserConfigFolder() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    std::optional<fs::path> folder = appData != nullptr && fs::path(appData).is_absolute()
                                         ? std::optional(fs::path(appData))
                                         : KnownFolder(FOLDERID_RoamingAppData);
    if (!folder) {
        return std::nullopt;
    }
    return *folder / L"Tessivane";
}

bool IsPrivateFolder(const fs::path& folder) {
    const std::wstring path = ApiPath(folder);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    PSID owner = nullptr;
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr, &acl,
                              nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    std::vector<BYTE> buffer;
    const PSID user = CurrentUser(buffer);
    // No access list at all lets everyone in.
    const bool isPrivate =
        owner != nullptr && IsTrusted(owner, user) && acl != nullptr && OnlyTrustedMayWrite(*acl, user);
    LocalFree(descriptor);
    return isPrivate;
}

bool MayAddFiles(PSECURITY_DESCRIPTOR folder, HANDLE token) {
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    if (folder == nullptr) {
        return true;
    }
    if (!GetSecurityDescriptorDacl(folder, &present, &acl, &defaulted)) {
        return false;
    }
    if (!present || acl == nullptr) {
        return true;  // no access list lets everyone in
    }
    HANDLE impersonation = nullptr;
    if (!DuplicateToken(token, SecurityImpersonation, &impersonation)) {
        return false;
    }
    GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
    PRIVILEGE_SET privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL allowed = FALSE;
    const bool checked = AccessCheck(folder, impersonation, FILE_ADD_FILE, &mapping, &privileges,
                                     &privilegesSize, &granted, &allowed) != 0;
    CloseHandle(impersonation);
    return checked && allowed;
}

bool KeepsSettingsBeside(const PortablePlace& place, HANDLE token) {
    return place.marked && !place.systemFolder && !place.readOnlyVolume && MayAddFiles(place.access, token);
}

bool FolderIsWritable(const fs::path& folder) {
    const FolderAccess access(folder);
    return access.IsFolder() && !access.ReadOnlyVolume() &&
           MayAddFiles(access.Descriptor(), ProcessToken().get());
}

bool KeepsSettingsBeside(const fs::path& programFolder) {
    const FolderAccess access(programFolder);
    std::error_code error;
    const PortablePlace place{.marked = fs::is_regular_file(programFolder / kPortableMarker, error),
                              .systemFolder = IsSystemFolder(programFolder),
                              .readOnlyVolume = access.ReadOnlyVolume(),
                              .access = access.Descriptor()};
    return access.IsFolder() && KeepsSettingsBeside(place, ProcessToken().get());
}

bool IsSystemFolder(const fs::path& folder) {
    if (folder.empty()) {
        return false;
    }
    // As the system reads it: ".." resolved, a share kept a share.
    const std::optional<fs::path> absolute = AbsolutePath(folder);
    if (!absolute) {
        return false;
    }
    for (const KNOWNFOLDERID* id : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86, &FOLDERID_Windows}) {
        const std::optional<fs::path> root = KnownFolder(*id);
        if (root && IsWithin(*absolute, root->lexically_normal())) {
            return true;
        }
    }
    return false;
}

}  // namespace tessivane::platform

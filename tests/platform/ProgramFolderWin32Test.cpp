// Where the program lives and where its settings go on Windows: Program Files, APPDATA, access
// lists, and the portable rule on the access lists Windows reports for the folders users unpack into.
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/ProgramFolder-win32.h"
#include "platform/ProgramFolder.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

// An unset variable gives an empty path, which the calling test rejects with ASSERT_FALSE(empty).
fs::path Environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? fs::path(value) : fs::path();
}

TEST(ProgramFolderWin32Test, ProgramFilesAndTheWindowsFolderAreSystemFolders) {
    const fs::path programFiles = Environment(L"ProgramFiles");
    const fs::path windows = Environment(L"SystemRoot");
    ASSERT_FALSE(programFiles.empty());
    ASSERT_FALSE(windows.empty());
    const struct {
        fs::path folder;
        bool system;
    } cases[] = {
        {programFiles, true},
        {programFiles / L"Tessivane", true},
        {fs::path(L"c:\\PROGRAM FILES\\Tessivane\\"), true},
        {windows / L"System32", true},
        {programFiles / L".." / L"Tools", false},
        {fs::path(L"C:\\Tools\\Tessivane"), false},
        {fs::path(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSystemFolder(c.folder), c.system) << c.folder;
    }
}

TEST(ProgramFolderWin32Test, SettingsOfTheUserGoToAppData) {
    const std::wstring saved = Environment(L"APPDATA").native();
    // With APPDATA set, the folder is that value followed by "Tessivane".
    _wputenv_s(L"APPDATA", L"C:\\elsewhere\\Roaming");
    EXPECT_EQ(UserConfigFolder(), fs::path(L"C:\\elsewhere\\Roaming\\Tessivane"));
    // Setting an empty value removes the variable, so UserConfigFolder must ask the system for the
    // folder instead.
    _wputenv_s(L"APPDATA", L"");
    const std::optional<fs::path> fromSystem = UserConfigFolder();
    // APPDATA is restored before any ASSERT, so a failing check cannot leave it changed for later
    // tests.
    _wputenv_s(L"APPDATA", saved.c_str());
    ASSERT_TRUE(fromSystem.has_value());
    EXPECT_EQ(fromSystem->filename(), fs::path(L"Tessivane"));
    EXPECT_TRUE(fromSystem->is_absolute()) << *fromSystem;
}

TEST(ProgramFolderWin32Test, TheProgramIsTheRunningExecutable) {
    EXPECT_EQ(ProgramFile().filename(), fs::path(L"platform_tests.exe"));
    EXPECT_EQ(ProgramFolder(), ProgramFile().parent_path());
}

// A folder that everyone may write would let another user plant templates that fill the pages.
TEST(ProgramFolderWin32Test, AFolderEveryoneMayWriteIsNotPrivate) {
    testing::TempFolder temp;
    const fs::path open = temp / "open";
    fs::create_directories(open);
    // A fresh temp folder is both private and writable. A missing folder is neither.
    EXPECT_TRUE(IsPrivateFolder(temp.path()));
    EXPECT_TRUE(FolderIsWritable(temp.path()));
    EXPECT_FALSE(IsPrivateFolder(temp / "missing"));
    EXPECT_FALSE(FolderIsWritable(temp / "missing"));

    EXPLICIT_ACCESSW everyone{};
    wchar_t trustee[] = L"EVERYONE";
    // This grants EVERYONE full access without inheritance. SetEntriesInAclW merges that entry
    // into the folder's current list, and the result is written back.
    BuildExplicitAccessWithNameW(&everyone, trustee, GENERIC_ALL, GRANT_ACCESS, NO_INHERITANCE);
    PACL old = nullptr;
    PACL widened = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetNamedSecurityInfoW(open.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    &old, nullptr, &descriptor),
              ERROR_SUCCESS);
    ASSERT_EQ(SetEntriesInAclW(1, &everyone, old, &widened), ERROR_SUCCESS);
    ASSERT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(open.c_str()), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION, nullptr, nullptr, widened, nullptr),
              ERROR_SUCCESS);
    // Both buffers come from the security API and are released with LocalFree once the new list is
    // set.
    LocalFree(widened);
    LocalFree(descriptor);
    EXPECT_FALSE(IsPrivateFolder(open));
}

// The user of this process as Windows shows one without elevation: the administrators' group only
// denies, as in the token User Account Control gives a program.
class StandardUser {
public:
    // This builds a copy of the process token in which the administrators' group only denies. It
    // also records the user's SID as text to stand in for "{user}".
    StandardUser() {
        HANDLE process = nullptr;
        OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &process);
        BYTE admins[SECURITY_MAX_SID_SIZE];
        DWORD size = sizeof admins;
        CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, admins, &size);
        SID_AND_ATTRIBUTES disabled{admins, 0};
        // The 1 is the count of SIDs to turn into deny-only entries. Only the administrators' SID
        // is passed.
        CreateRestrictedToken(process, 0, 1, &disabled, 0, nullptr, 0, nullptr, &token_);
        std::vector<BYTE> buffer(1024);
        DWORD length = 0;
        GetTokenInformation(process, TokenUser, buffer.data(), static_cast<DWORD>(buffer.size()), &length);
        wchar_t* sid = nullptr;
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid);
        // If the conversion fails, the text stays empty, and "{user}" is then replaced with
        // nothing.
        sid_ = sid != nullptr ? sid : L"";
        LocalFree(sid);
        CloseHandle(process);
    }
    ~StandardUser() { CloseHandle(token_); }
    StandardUser(const StandardUser&) = delete;
    StandardUser& operator=(const StandardUser&) = delete;

    HANDLE Token() const { return token_; }
    /// The descriptor of the text, "{user}" standing for this user's security identifier. For
    /// "D:NO_ACCESS_CONTROL" Wine makes an empty access list where Windows has none: made by hand.
    std::unique_ptr<void, decltype(&LocalFree)> Descriptor(std::wstring sddl) const {
        // A DACL marked present but given as null means no access list at all, which lets anyone
        // in.
        if (sddl == L"D:NO_ACCESS_CONTROL") {
            auto* descriptor =
                static_cast<PSECURITY_DESCRIPTOR>(LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH));
            InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION);
            SetSecurityDescriptorDacl(descriptor, TRUE, nullptr, FALSE);
            return {descriptor, &LocalFree};
        }
        // The search restarts from the front each time. 6 is the length of "{user}", and the SID
        // text never contains it, so the loop ends.
        for (std::size_t at = sddl.find(L"{user}"); at != std::wstring::npos; at = sddl.find(L"{user}")) {
            sddl.replace(at, 6, sid_);
        }
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        // The descriptor stays null if the text does not parse. The test asserts it is non-null
        // whenever the access text is not empty.
        ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor,
                                                             nullptr);
        return {descriptor, &LocalFree};
    }

private:
    HANDLE token_ = nullptr;
    std::wstring sid_;
};

constexpr const wchar_t* kTrustedInstaller =
    L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";

struct PortableCase {
    const char* what;
    // This field is documented by its trailing comment.
    std::wstring access;  // as Windows reports it, in SDDL; empty: the file system keeps none
    // Whether the portable marker lies beside the program.
    bool marked;
    // Whether the folder counts as a system folder.
    bool systemFolder;
    // The expected verdict: settings are kept beside the program.
    bool beside;
};

// The access lists are those Windows gives the folders named.
const PortableCase kPortableCases[] = {
    {"a folder made under C:\\, with what it inherits from the drive's root",
     L"O:{user}G:{user}D:AI(A;OICIID;FA;;;BA)(A;OICIID;FA;;;SY)(A;OICIID;0x1200a9;;;BU)"
     L"(A;CIID;0x4;;;BU)(A;ID;0x1301bf;;;AU)(A;OICIIOID;SDGXGWGR;;;AU)",
     true, false, true},
    {"the same folder without the portable marker", L"O:{user}G:{user}D:AI(A;ID;0x1301bf;;;AU)", false, false,
     false},
    {"a FAT or exFAT stick, which keeps no access list", L"", true, false, true},
    {"a folder whose descriptor has no access list", L"D:NO_ACCESS_CONTROL", true, false, true},
    {"a folder in the user's own profile",
     L"O:{user}G:{user}D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;{user})", true, false, true},
    {"a folder everyone may change", L"O:BAG:BAD:(A;OICI;FA;;;WD)", true, false, true},
    {"Program Files, which administrators alone may change",
     std::wstring(L"O:") + kTrustedInstaller + L"G:" + kTrustedInstaller + L"D:PAI(A;;FA;;;" +
         kTrustedInstaller + L")(A;;0x1301bf;;;SY)(A;;0x1301bf;;;BA)(A;;0x1200a9;;;BU)(A;OICIIO;GXGR;;;BU)",
     true, true, false},
    {"a copy of Program Files' access list elsewhere",
     std::wstring(L"O:BAG:BAD:PAI(A;;FA;;;") + kTrustedInstaller + L")(A;;0x1301bf;;;BA)(A;;0x1200a9;;;BU)",
     true, false, false},
    {"a share or a CD the user may only read", L"O:BAG:BAD:(A;OICI;0x1200a9;;;WD)", true, false, false},
    {"a folder that denies the user to add files", L"O:BAG:BAD:(D;OICI;0x116;;;{user})(A;OICI;FA;;;AU)", true,
     false, false},
};

// Across the rows, settings go beside the program only when it is marked, it is not in a system
// folder, and the standard token may add files there. A list that only administrators can widen,
// or one that denies this user, sends them elsewhere.
TEST(ProgramFolderWin32Test, APortableCopyKeepsItsSettingsBesideItWhereItsUserMayAddFiles) {
    const StandardUser user;
    ASSERT_NE(user.Token(), nullptr);
    for (const PortableCase& c : kPortableCases) {
        SCOPED_TRACE(c.what);
        const auto descriptor = user.Descriptor(c.access);
        // An empty access text stands for a volume without access lists. It is passed on as a null
        // descriptor, so no descriptor is required for it.
        if (!c.access.empty()) {
            ASSERT_NE(descriptor.get(), nullptr);
        }
        const PortablePlace place{.marked = c.marked,
                                  .systemFolder = c.systemFolder,
                                  .readOnlyVolume = false,
                                  .access = c.access.empty() ? nullptr : descriptor.get()};
        // The restricted token is used, so membership in the administrators' group cannot grant
        // the right to add files.
        EXPECT_EQ(KeepsSettingsBeside(place, user.Token()), c.beside);
    }
}

// This test program's own folder holds no marker: its settings would go to %APPDATA%.
TEST(ProgramFolderWin32Test, OnlyACopyWithThePortableMarkerKeepsItsSettingsBesideIt) {
    testing::TempFolder temp;
    // The folder form gives false without "portable.txt" and true once an empty one exists, so the
    // file's content is not needed. A missing folder gives false.
    EXPECT_FALSE(KeepsSettingsBeside(temp.path()));
    testing::WriteBytes(temp / "portable.txt", "");
    EXPECT_TRUE(KeepsSettingsBeside(temp.path()));
    EXPECT_FALSE(KeepsSettingsBeside(temp / "missing"));
}

}  // namespace
}  // namespace tessivane::platform

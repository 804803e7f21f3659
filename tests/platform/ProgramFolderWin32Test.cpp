// Where the program lives and where its settings go on Windows: Program Files, APPDATA, access lists.
#include <aclapi.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/ProgramFolder.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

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
    _wputenv_s(L"APPDATA", L"C:\\elsewhere\\Roaming");
    EXPECT_EQ(UserConfigFolder(), fs::path(L"C:\\elsewhere\\Roaming\\Tessivane"));
    _wputenv_s(L"APPDATA", L"");
    const std::optional<fs::path> fromSystem = UserConfigFolder();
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
    EXPECT_TRUE(IsPrivateFolder(temp.path()));
    EXPECT_TRUE(FolderIsWritable(temp.path()));
    EXPECT_FALSE(IsPrivateFolder(temp / "missing"));
    EXPECT_FALSE(FolderIsWritable(temp / "missing"));

    EXPLICIT_ACCESSW everyone{};
    wchar_t trustee[] = L"EVERYONE";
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
    LocalFree(widened);
    LocalFree(descriptor);
    EXPECT_FALSE(IsPrivateFolder(open));
}

}  // namespace
}  // namespace tessivane::platform

// Paths as Windows reads them: shares, "\\?\" and "\\.\" forms made absolute, their roots, folder
// chains below them, and files read, written and listed through them.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fakes/TempFolder.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/FolderChain.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

// A disk that has nothing and makes every folder it is asked for, keeping their names.
class RecordingDisk final : public FileSystem {
public:
    FileRead ReadFile(const fs::path&, std::uint64_t) override { return FileRead::Failure({}); }
    FileRead ReadHead(const fs::path&, std::uint64_t, std::uint64_t) override {
        return FileRead::Failure({});
    }
    std::unique_ptr<Folder> OpenFolder(const fs::path&, std::error_code& error) override {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return nullptr;
    }
    std::error_code ListFolder(const fs::path&, const std::function<void(const FolderEntry&)>&) override {
        return {};
    }
    PathInfo Classify(const fs::path& path) override {
        looked.push_back(path.native());
        return {};
    }
    std::error_code CreateFolder(const fs::path& path) override {
        created.push_back(path.native());
        return {};
    }

    std::vector<std::wstring> looked;
    std::vector<std::wstring> created;
};

std::wstring CurrentFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetCurrentDirectoryW(MAX_PATH, folder.data()));
    return folder;
}

// Neither a share nor a device path is taken for a path below the current drive.
TEST(PathFormsWin32Test, AbsolutePathsKeepSharesAndDevicePaths) {
    const std::wstring here = CurrentFolder();
    const std::wstring drive = here.substr(0, 2);
    const std::wstring ending = here.ends_with(L'\\') ? L"" : L"\\";
    const struct {
        std::wstring given;
        std::wstring absolute;
    } cases[] = {
        {L"\\\\nas\\web\\site", L"\\\\nas\\web\\site"},
        {L"//nas/web/site", L"\\\\nas\\web\\site"},
        {L"\\\\nas\\web\\a\\..\\site", L"\\\\nas\\web\\site"},
        {L"\\\\?\\D:\\文章\\a.txt", L"\\\\?\\D:\\文章\\a.txt"},
        {L"\\\\?\\UNC\\nas\\web\\site", L"\\\\?\\UNC\\nas\\web\\site"},
        {L"\\\\.\\pipe\\x", L"\\\\.\\pipe\\x"},
        {L"\\\\.\\D:\\site", L"\\\\.\\D:\\site"},
        {L"D:\\a\\..\\site", L"D:\\site"},
        {L"\\data\\a.txt", drive + L"\\data\\a.txt"},
        {L"/data/a.txt", drive + L"\\data\\a.txt"},
        {L"site\\a.txt", here + ending + L"site\\a.txt"},
    };
    for (const auto& c : cases) {
        const std::optional<fs::path> absolute = AbsolutePath(fs::path(c.given));
        ASSERT_TRUE(absolute) << PathToUtf8(c.given);
        EXPECT_EQ(absolute->native(), c.absolute) << PathToUtf8(c.given);
    }
}

TEST(PathFormsWin32Test, TheRootIsTheDriveTheShareOrTheDevice) {
    const struct {
        std::wstring path;
        std::wstring root;
    } cases[] = {
        {L"D:\\site\\a", L"D:\\"},
        {L"D:site", L"D:"},
        {L"\\site", L"\\"},
        {L"site\\a", L""},
        {L"\\\\nas\\web\\site", L"\\\\nas\\web\\"},
        {L"\\\\nas\\web", L"\\\\nas\\web"},
        {L"//nas/web/site", L"//nas/web/"},
        {L"\\\\?\\D:\\site", L"\\\\?\\D:\\"},
        {L"\\\\?\\UNC\\nas\\web\\site", L"\\\\?\\UNC\\nas\\web\\"},
        {L"\\\\?\\unc\\nas\\web", L"\\\\?\\unc\\nas\\web"},
        {L"\\\\?\\Volume{0b1c}\\site", L"\\\\?\\Volume{0b1c}\\"},
        {L"\\\\.\\pipe\\x", L"\\\\.\\pipe\\"},
        {L"\\\\.\\D:\\site", L"\\\\.\\D:\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathRoot(fs::path(c.path)).native(), c.root) << PathToUtf8(c.path);
    }
}

// The share (or the volume) is never made, nor looked for as a folder of the current drive.
TEST(PathFormsWin32Test, AFolderChainStartsBelowTheShareOrTheVolume) {
    const struct {
        std::wstring path;
        std::vector<std::wstring> created;
    } cases[] = {
        {L"\\\\nas\\web\\site\\a\\", {L"\\\\nas\\web\\site", L"\\\\nas\\web\\site\\a"}},
        {L"\\\\?\\UNC\\nas\\web\\site\\", {L"\\\\?\\UNC\\nas\\web\\site"}},
        {L"\\\\?\\D:\\site\\a\\", {L"\\\\?\\D:\\site", L"\\\\?\\D:\\site\\a"}},
        {L"D:\\site\\\\a\\", {L"D:\\site", L"D:\\site\\\\a"}},
    };
    for (const auto& c : cases) {
        RecordingDisk disk;
        EXPECT_TRUE(CreateFolderChain(fs::path(c.path), disk).Ok());
        EXPECT_EQ(disk.created, c.created) << PathToUtf8(c.path);
        EXPECT_EQ(disk.looked, c.created) << PathToUtf8(c.path);
    }
}

class PathFormsDiskTest : public ::testing::Test {
protected:
    LocalDisk disk_;
    testing::TempFolder dir_;
};

// The "\\?\" form takes the path as it is, "\\.\" as a device's; both reach the same files as the
// plain path, for folders made, files written whole, read and listed.
TEST_F(PathFormsDiskTest, FilesAreReachedThroughTheDevicePathForms) {
    for (const std::wstring prefix : {L"\\\\?\\", L"\\\\.\\"}) {
        const fs::path plain = dir_ / (prefix == L"\\\\?\\" ? L"long" : L"device");
        const fs::path site = fs::path(prefix + plain.native()) / L"网站" / L"a";
        SCOPED_TRACE(PathToUtf8(site));
        ASSERT_TRUE(CreateFolderChain(site / L"", disk_).Ok());
        EXPECT_TRUE(fs::is_directory(plain / L"网站" / L"a"));
        EXPECT_FALSE(disk_.WriteFile(site / L"页.htm", "page", kPagePolicy));
        EXPECT_EQ(disk_.ReadFile(site / L"页.htm", kReadCap).bytes, "page");
        EXPECT_EQ(testing::ReadBytes(plain / L"网站" / L"a" / L"页.htm"), "page");
        std::vector<fs::path> listed;
        EXPECT_FALSE(disk_.ListFolder(site, [&](const FolderEntry& entry) { listed.push_back(entry.path); }));
        EXPECT_EQ(listed, std::vector<fs::path>{site / L"页.htm"});
        EXPECT_EQ(disk_.Classify(site).kind, PathKind::Folder);
    }
}

// A pipe named as a source is named as no regular file, and never read from.
TEST_F(PathFormsDiskTest, APipeIsNoFileToRead) {
    const std::wstring name = L"\\\\.\\pipe\\tessivane-test-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE pipe = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                         4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    const std::error_code read = disk_.ReadFile(fs::path(name), kReadCap).error;
    CloseHandle(pipe);
    EXPECT_EQ(read, FileError::NotRegular) << read.message();
    EXPECT_EQ(disk_.ReadFile(fs::path(name + L"-none"), kReadCap).error,
              std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace tessivane::platform

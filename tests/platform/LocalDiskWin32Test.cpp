// The local disk on Windows: files held open, read-only marks, held folders, stale temporaries and names.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "fakes/TempFolder.h"
#include "fakes/Win32RawName.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

class LocalDiskWin32Test : public ::testing::Test {
protected:
    std::string Read(const fs::path& path) { return disk_.ReadFile(path, kReadCap).bytes; }
    std::error_code Write(const fs::path& path, std::string_view bytes) {
        return disk_.WriteFile(path, bytes, kPagePolicy);
    }
    std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            names.insert(PathToUtf8(entry.path().filename()));
        }
        return names;
    }
    // What another program does that opens the file and lets no one else in meanwhile.
    static HANDLE HoldOpen(const fs::path& path) {
        return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }

    LocalDisk disk_;
    testing::TempFolder dir_;
};

// The page or source is named with its cause; the name keeps what it held and nothing is left behind.
TEST_F(LocalDiskWin32Test, AFileAnotherProgramHoldsOpenIsNeitherReadNorReplaced) {
    ASSERT_FALSE(Write(dir_ / "中文.htm", "old"));
    const HANDLE held = HoldOpen(dir_ / "中文.htm");
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::error_code write = Write(dir_ / "中文.htm", "new");
    const std::error_code read = disk_.ReadFile(dir_ / "中文.htm", kReadCap).error;
    CloseHandle(held);
    EXPECT_EQ(write, std::errc::permission_denied);
    EXPECT_EQ(write.message(), "Permission denied: another program has it open");
    EXPECT_EQ(read, std::errc::permission_denied);
    EXPECT_EQ(read.message(), "Permission denied: another program has it open");
    EXPECT_EQ(Read(dir_ / "中文.htm"), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"中文.htm"});
}

TEST_F(LocalDiskWin32Test, AFolderHeldOpenCanBeNeitherRenamedNorRemoved) {
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "site"));
    std::error_code error;
    const std::unique_ptr<Folder> site = disk_.OpenFolder(dir_ / "site", error);
    ASSERT_TRUE(site) << error.message();
    std::error_code renamed;
    fs::rename(dir_ / "site", dir_ / "site.old", renamed);
    EXPECT_TRUE(renamed);
    EXPECT_FALSE(RemoveDirectoryW((dir_ / "site").c_str()));
    EXPECT_FALSE(site->WriteFile(Utf8ToPath("页.htm"), "page", kPagePolicy));
    EXPECT_EQ(Read(dir_ / "site/页.htm"), "page");
    EXPECT_TRUE(SameFile(site->Info(), disk_.Classify(dir_ / "site")));
}

// Such a name would be a device or another file: it is refused at once, never waited on.
TEST_F(LocalDiskWin32Test, NamesWindowsKeepsOrRefusesAreNeverWritten) {
    const struct {
        const char* name;
        FileError cause;
    } cases[] = {
        {"CON", FileError::DeviceName},
        {"nul.htm", FileError::DeviceName},
        {"Com1.txt", FileError::DeviceName},
        {"LPT9.tar.gz", FileError::DeviceName},
        {"aux .htm", FileError::DeviceName},
        {"a.htm.", FileError::NameNotAllowed},
        {"a.htm ", FileError::NameNotAllowed},
        {"a?b.htm", FileError::CharacterNotAllowed},
        {"ab:c.htm", FileError::CharacterNotAllowed},
        {"a*b<c>|\".htm", FileError::CharacterNotAllowed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Write(dir_ / c.name, "x"), c.cause) << c.name;
    }
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(disk_.ReadFile(dir_ / "con.txt", kReadCap).error, FileError::DeviceName);
}

// A name that a listing gives but that Windows cuts when it opens it (made through "\\?\", or on a
// Linux disk under Wine) is named with that reason, not as missing: it would open another file.
TEST_F(LocalDiskWin32Test, ListedNamesThatWindowsCannotOpenAreNamedWithTheReason) {
    const testing::RawNamedFile dot(dir_ / "a.txt.");
    const testing::RawNamedFile blank(dir_ / "b.txt ");
    ASSERT_TRUE(dot.Made() && blank.Made());
    ASSERT_FALSE(Write(dir_ / "a.txt", "another file"));
    std::set<std::string> failed;
    EXPECT_FALSE(disk_.ListFolder(dir_.path(), [&](const FolderEntry& entry) {
        const std::error_code error = disk_.ReadFile(entry.path, kReadCap).error;
        if (error) {
            EXPECT_EQ(error, FileError::NameNotAllowed);
            EXPECT_EQ(error.message(), "a name ending in a dot or a blank, which Windows drops");
            failed.insert(PathToUtf8(entry.path.filename()));
        }
    }));
    EXPECT_EQ(failed, (std::set<std::string>{"a.txt.", "b.txt "}));
}

// The file system ignores case: another spelling of a name reaches the same file.
TEST_F(LocalDiskWin32Test, AnotherCaseOfANameIsTheSameFile) {
    ASSERT_FALSE(Write(dir_ / "Page.HTM", "old"));
    ASSERT_FALSE(Write(dir_ / "page.htm", "new"));
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_EQ(Read(dir_ / "PAGE.htm"), "new");
    EXPECT_TRUE(SameFile(disk_.Classify(dir_ / "page.htm"), disk_.Classify(dir_ / "PAGE.HTM")));
}

}  // namespace
}  // namespace tessivane::platform

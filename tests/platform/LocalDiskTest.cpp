// The local disk behind the file-system seam: reads, writes, replacement, listing and kinds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/FileSystem.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

class LocalDiskTest : public ::testing::Test {
protected:
    std::string Read(const fs::path& path) { return disk_.ReadFile(path, kReadCap).bytes; }
    ReadStatus StatusOf(const fs::path& path, std::uint64_t cap = kReadCap) {
        return disk_.ReadFile(path, cap).status;
    }

    FileSystem& disk_ = LocalDisk();
    testing::TempFolder dir_;
};

TEST_F(LocalDiskTest, WriteThenReadGivesTheSameBytes) {
    const std::string bytes("a\0\xFF\r\nb", 6);
    ASSERT_TRUE(disk_.WriteFile(dir_ / "f", bytes));
    EXPECT_EQ(Read(dir_ / "f"), bytes);
    ASSERT_TRUE(disk_.WriteFile(dir_ / "f", ""));
    EXPECT_EQ(fs::file_size(dir_ / "f"), 0u);
}

TEST_F(LocalDiskTest, ReadsTellMissingFromUnreadableAndTooLarge) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "f", "12345"));
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);  // opening it must not block
    EXPECT_EQ(StatusOf(dir_ / "missing"), ReadStatus::Missing);
    EXPECT_EQ(StatusOf(dir_ / "f" / "below"), ReadStatus::Missing);
    EXPECT_EQ(StatusOf(dir_ / "dangling"), ReadStatus::Missing);
    EXPECT_EQ(StatusOf(dir_.path()), ReadStatus::Unreadable);
    EXPECT_EQ(StatusOf(dir_ / "pipe"), ReadStatus::Unreadable);
    EXPECT_EQ(StatusOf(dir_ / "f", 4), ReadStatus::TooLarge);
    EXPECT_EQ(StatusOf(dir_ / "f", 5), ReadStatus::Read);
    EXPECT_EQ(Read(dir_ / "pipe"), "");
}

TEST_F(LocalDiskTest, WritesIntoMissingFolderFail) {
    EXPECT_FALSE(disk_.WriteFile(dir_ / "no" / "f", "x"));
    EXPECT_FALSE(disk_.WriteFile("", "x"));
    EXPECT_FALSE(disk_.ReplaceFile(dir_ / "no" / "f", "x"));
}

TEST_F(LocalDiskTest, ReplacementIsWholeAndLeavesNoTemporaryBehind) {
    ASSERT_TRUE(disk_.ReplaceFile(dir_ / "s.ini", "old"));
    ASSERT_TRUE(disk_.ReplaceFile(dir_ / "s.ini", "new"));
    EXPECT_EQ(Read(dir_ / "s.ini"), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(LocalDiskTest, AFileLongerThanItsMeasuredSizeIsReadWhole) {
    const std::string status = Read("/proc/self/status");  // measured as 0 bytes long
    EXPECT_TRUE(status.starts_with("Name:")) << status;
    EXPECT_EQ(StatusOf("/proc/self/status", 3), ReadStatus::TooLarge);
}

TEST_F(LocalDiskTest, FollowingLinksLeadsToTheLastNameOfTheChain) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "file", "x"));
    fs::create_directory(dir_ / "sub");
    fs::create_symlink(dir_ / "file", dir_ / "one");
    fs::create_symlink("../one", dir_ / "sub" / "two");
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    fs::create_symlink(dir_ / "loop2", dir_ / "loop1");
    fs::create_symlink(dir_ / "loop1", dir_ / "loop2");
    const std::pair<fs::path, std::optional<fs::path>> cases[] = {
        {dir_ / "file", dir_ / "file"},        {dir_ / "missing", dir_ / "missing"},
        {dir_ / "one", dir_ / "file"},         {dir_ / "sub" / "two", dir_ / "file"},
        {dir_ / "dangling", dir_ / "nowhere"}, {dir_ / "loop1", std::nullopt},
    };
    for (const auto& [name, last] : cases) {
        const std::optional<fs::path> followed = disk_.FollowLinks(name);
        EXPECT_EQ(followed ? std::optional(fs::weakly_canonical(*followed)) : std::nullopt,
                  last ? std::optional(fs::weakly_canonical(*last)) : std::nullopt)
            << name;
    }
}

TEST_F(LocalDiskTest, FolderCreationAndKinds) {
    EXPECT_TRUE(disk_.CreateFolder(dir_ / "a"));
    EXPECT_FALSE(disk_.CreateFolder(dir_ / "a"));
    EXPECT_FALSE(disk_.CreateFolder(dir_ / "x" / "y"));
    EXPECT_TRUE(disk_.CreateFolders(dir_ / "x" / "y" / "z"));
    EXPECT_EQ(disk_.Classify(dir_ / "x" / "y").kind, PathKind::Folder);
    ASSERT_TRUE(disk_.WriteFile(dir_ / "file", "x"));
    EXPECT_FALSE(disk_.CreateFolders(dir_ / "file" / "sub"));
    EXPECT_EQ(disk_.Classify(dir_ / "file").kind, PathKind::Regular);
    EXPECT_FALSE(disk_.Classify(dir_ / "missing").Exists());
}

TEST_F(LocalDiskTest, ClassifyTellsLinksHardLinksAndOneFileUnderTwoNames) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "file", "x"));
    fs::create_symlink(dir_ / "file", dir_ / "soft");
    fs::create_hard_link(dir_ / "file", dir_ / "hard");
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    const PathInfo file = disk_.Classify(dir_ / "file");
    const PathInfo soft = disk_.Classify(dir_ / "soft");
    EXPECT_FALSE(file.isLink);
    EXPECT_EQ(file.linkCount, 2u);
    EXPECT_TRUE(soft.isLink);
    EXPECT_EQ(soft.kind, PathKind::Regular);
    EXPECT_TRUE(SameFile(file, soft));
    EXPECT_TRUE(SameFile(file, disk_.Classify(dir_ / "hard")));
    const PathInfo dangling = disk_.Classify(dir_ / "dangling");
    EXPECT_TRUE(dangling.isLink && dangling.Exists());
    EXPECT_EQ(dangling.kind, PathKind::Missing);
    EXPECT_FALSE(SameFile(dangling, disk_.Classify(dir_ / "nowhere")));
}

TEST_F(LocalDiskTest, ListingGivesEveryEntryWithItsKind) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "a.txt", "x"));
    ASSERT_TRUE(disk_.CreateFolder(dir_ / "sub"));
    fs::create_symlink(dir_ / "sub", dir_ / "link");
    std::map<std::string, PathKind> kinds;
    EXPECT_TRUE(disk_.ListFolder(
        dir_.path(), [&](const FolderEntry& entry) { kinds[entry.path.filename().string()] = entry.kind; }));
    EXPECT_EQ(kinds,
              (std::map<std::string, PathKind>{
                  {"a.txt", PathKind::Regular}, {"sub", PathKind::Folder}, {"link", PathKind::Folder}}));
    EXPECT_FALSE(disk_.ListFolder(dir_ / "missing", [](const FolderEntry&) {}));
}

TEST_F(LocalDiskTest, AppendFileEmptiesThenAppends) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "index.htm", "stale content"));
    std::unique_ptr<AppendFile> file = disk_.OpenForAppend(dir_ / "index.htm");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Append("<html>"));
    EXPECT_TRUE(file->Append("</html>"));
    EXPECT_TRUE(file->Close());
    EXPECT_FALSE(file->Append("late"));
    EXPECT_EQ(Read(dir_ / "index.htm"), "<html></html>");
    EXPECT_FALSE(disk_.OpenForAppend(dir_ / "missing" / "index.htm"));
}

TEST_F(LocalDiskTest, WritesReplaceALinkInsteadOfFollowingIt) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "target", "keep"));
    fs::create_symlink(dir_ / "target", dir_ / "page");
    fs::create_symlink(dir_ / "elsewhere", dir_ / "index");
    EXPECT_TRUE(disk_.WriteFile(dir_ / "page", "page"));
    std::unique_ptr<AppendFile> index = disk_.OpenForAppend(dir_ / "index");
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->Close());
    EXPECT_EQ(Read(dir_ / "target"), "keep");
    EXPECT_EQ(Read(dir_ / "page"), "page");
    EXPECT_FALSE(fs::is_symlink(dir_ / "index"));
    EXPECT_FALSE(disk_.Classify(dir_ / "elsewhere").Exists());
}

// A page written again must not reach the old page's other names, as a hard-linked snapshot of the
// site is, and keeps the permissions the old page had.
TEST_F(LocalDiskTest, WholeWritesReplaceTheNameAloneAndKeepItsPermissions) {
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "piece by piece" : "at once");
        const fs::path page = dir_ / (append ? "index.htm" : "a.htm");
        ASSERT_TRUE(disk_.WriteFile(page, "old"));
        fs::permissions(page, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::create_hard_link(page, dir_ / (page.filename().string() + ".snap"));
        if (append) {
            std::unique_ptr<AppendFile> file = disk_.OpenForAppend(page);
            ASSERT_TRUE(file);
            EXPECT_TRUE(file->Append("new"));
            EXPECT_EQ(Read(page), "old");  // until it is closed
            EXPECT_TRUE(file->Close());
        } else {
            EXPECT_TRUE(disk_.WriteFile(page, "new"));
        }
        EXPECT_EQ(Read(page), "new");
        EXPECT_EQ(Read(dir_ / (page.filename().string() + ".snap")), "old");
        EXPECT_EQ(fs::status(page).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
}

// The name keeps what it held, and nothing else is left behind.
TEST_F(LocalDiskTest, WholeWritesThatFailLeaveTheNameAsItWas) {
    ASSERT_TRUE(disk_.WriteFile(dir_ / "old.htm", "old"));
    ASSERT_TRUE(disk_.CreateFolder(dir_ / "folder.htm"));
    EXPECT_FALSE(disk_.WriteFile(dir_ / "folder.htm", "page"));
    const struct {
        const char* name;
        void (*end)(std::unique_ptr<AppendFile>& file);
    } ends[] = {
        {"abandoned", [](std::unique_ptr<AppendFile>& file) { file->Abandon(); }},
        {"dropped unclosed", [](std::unique_ptr<AppendFile>& file) { file.reset(); }},
    };
    for (const auto& end : ends) {
        for (const char* name : {"old.htm", "new.htm"}) {
            std::unique_ptr<AppendFile> file = disk_.OpenForAppend(dir_ / name);
            ASSERT_TRUE(file) << name;
            file->Append("part");
            end.end(file);
        }
        EXPECT_EQ(Read(dir_ / "old.htm"), "old") << end.name;
        EXPECT_FALSE(fs::exists(dir_ / "new.htm")) << end.name;
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"old.htm", "folder.htm"}));
}

TEST(IsEntryNameTest, OnlyNamesThatStayInTheirFolder) {
    const struct {
        std::string name;
        bool entry;
    } cases[] = {
        {"a.htm", true},
        {".hidden", true},
        {"...", true},
        {"a\\b.htm", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b.htm", false},
        {"/../../ESCAPED", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEntryName(c.name), c.entry) << c.name;
    }
}

}  // namespace
}  // namespace tessivane::platform

// The local disk behind the file-system seam: reads, writes, replacement, listing and kinds.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LocalDiskFixture.h"
#include "fakes/Processes.h"
#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

// Windows keeps one read-only mark where POSIX keeps three write bits.
constexpr fs::perms kAllWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
// A mode chosen for the check that rewriting a page keeps the old page's permissions. The
// hard-linked .snap still holds the old file's mode to compare against.
constexpr fs::perms kPagePermissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

class LocalDiskTest : public LocalDiskFixture {};

TEST_F(LocalDiskTest, WriteThenReadGivesTheSameBytes) {
    // Six bytes including a NUL, 0xFF and CR LF, with the length given so the NUL is kept. Reading
    // them back unchanged shows no text translation happens either way.
    const std::string bytes("a\0\xFF\r\nb", 6);
    ASSERT_FALSE(Write(dir_ / "f", bytes));
    EXPECT_EQ(Read(dir_ / "f"), bytes);
    // Writing no bytes leaves a file of size 0, not the previous content.
    ASSERT_FALSE(Write(dir_ / "f", ""));
    EXPECT_EQ(fs::file_size(dir_ / "f"), 0u);
}

// Each failure comes back with its cause, in the system's words where the system has one.
TEST_F(LocalDiskTest, ReadsGiveTheCauseOfEachFailure) {
    ASSERT_FALSE(Write(dir_ / "f", "12345"));
    struct Case {
        fs::path path;
        std::uint64_t cap;
        std::error_code cause;
        const char* words;
    };
    // The file holds 5 bytes. A cap of 4 fails with TooLarge, while a cap of 5 succeeds, so a file
    // exactly at the cap is read.
    std::vector<Case> cases = {
        {dir_ / "missing", kReadCap, std::make_error_code(std::errc::no_such_file_or_directory),
         "No such file or directory"},
        {dir_ / "f" / "below", kReadCap, std::make_error_code(std::errc::not_a_directory), "Not a directory"},
        {dir_.path(), kReadCap, std::make_error_code(std::errc::is_a_directory), "Is a directory"},
        {dir_ / "f", 4, FileError::TooLarge, "larger than the 1 GiB limit"},
        {dir_ / "f", 5, {}, ""},
    };
#ifdef _WIN32
    // A reserved device name is refused with its own cause rather than being opened.
    cases.push_back(
        {dir_ / "nul.txt", kReadCap, FileError::DeviceName, "a name Windows reserves for a device"});
#else
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);  // opening it must not block
    cases.push_back({dir_ / "dangling", kReadCap, std::make_error_code(std::errc::no_such_file_or_directory),
                     "No such file or directory"});
    // A FIFO is refused as not a regular file. Read gives empty bytes for that failure, as it does
    // for any failure.
    cases.push_back({dir_ / "pipe", kReadCap, FileError::NotRegular, "not a regular file"});
    EXPECT_EQ(Read(dir_ / "pipe"), "");
#endif
    for (const auto& c : cases) {
        const std::error_code cause = ReadError(c.path, c.cap);
        // The condition, which a Windows code and a POSIX one share.
        EXPECT_EQ(cause.default_error_condition(), c.cause.default_error_condition()) << c.path;
        // Messages are compared only on failure; the text for success is left to the system.
        if (cause) {
            EXPECT_EQ(cause.message(), c.words) << c.path;
        }
    }
    // A path below a regular file fails with not_a_directory yet still counts as Missing.
    EXPECT_TRUE(disk_.ReadFile(dir_ / "f" / "below", kReadCap).Missing());
}

TEST_F(LocalDiskTest, WritesGiveTheCauseOfEachFailure) {
    ASSERT_FALSE(Write(dir_ / "file", "x"));
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "folder.htm"));
    ASSERT_FALSE(Write(dir_ / "read-only.ini", "x"));
    // Only the owner's read bit is left on, so the settings policy refuses the write with
    // ReadOnly. A later test shows the page policy replaces such a file.
    fs::permissions(dir_ / "read-only.ini", fs::perms::owner_read);
    struct Case {
        fs::path path;
        // A reference is enough, as both policies are named constants that outlive the vector.
        const WritePolicy& policy;
        std::error_code cause;
    };
    // Causes are compared as conditions, so a Windows code and its POSIX equivalent match. An
    // empty path is refused as an invalid argument, and a name of 300 characters as too long.
    std::vector<Case> cases = {
        {dir_ / "no" / "f", kPagePolicy, std::make_error_code(std::errc::no_such_file_or_directory)},
        {dir_ / "file" / "f", kPagePolicy, std::make_error_code(std::errc::not_a_directory)},
        {dir_ / std::string(300, 'n'), kPagePolicy, std::make_error_code(std::errc::filename_too_long)},
        {dir_ / "folder.htm", kPagePolicy, std::make_error_code(std::errc::is_a_directory)},
        {dir_ / "no" / "s.ini", kSettingsPolicy, std::make_error_code(std::errc::no_such_file_or_directory)},
        {dir_ / "read-only.ini", kSettingsPolicy, FileError::ReadOnly},
        {"", kPagePolicy, std::make_error_code(std::errc::invalid_argument)},
    };
#ifndef _WIN32
    // Settings follow links, so a loop of two links fails with too many levels instead of being
    // replaced.
    fs::create_symlink(dir_ / "loop2", dir_ / "loop1");
    fs::create_symlink(dir_ / "loop1", dir_ / "loop2");
    cases.push_back(
        {dir_ / "loop1", kSettingsPolicy, std::make_error_code(std::errc::too_many_symbolic_link_levels)});
#endif
    for (const auto& c : cases) {
        EXPECT_EQ(Write(c.path, "x", c.policy).default_error_condition(), c.cause.default_error_condition())
            << c.path;
    }
    // The refused write leaves the read-only file's bytes as they were.
    EXPECT_EQ(Read(dir_ / "read-only.ini"), "x");
}

TEST_F(LocalDiskTest, ReplacementIsWholeAndLeavesNoTemporaryBehind) {
    ASSERT_FALSE(Write(dir_ / "s.ini", "old", kSettingsPolicy));
    // The second write replaces an existing file. Exactly one entry afterward shows that the
    // temporary used for the replacement does not remain.
    ASSERT_FALSE(Write(dir_ / "s.ini", "new", kSettingsPolicy));
    EXPECT_EQ(Read(dir_ / "s.ini"), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// CreateFolder makes one level only. It does not make missing parents (x/y fails with
// no_such_file_or_directory) and reports file_exists for an existing folder.
TEST_F(LocalDiskTest, FolderCreationAndKinds) {
    EXPECT_FALSE(disk_.CreateFolder(dir_ / "a"));
    EXPECT_EQ(disk_.CreateFolder(dir_ / "a"), std::errc::file_exists);
    EXPECT_EQ(disk_.CreateFolder(dir_ / "x" / "y"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(disk_.Classify(dir_ / "a").kind, PathKind::Folder);
    ASSERT_FALSE(Write(dir_ / "file", "x"));
    EXPECT_EQ(disk_.CreateFolder(dir_ / "file" / "sub"), std::errc::not_a_directory);
    EXPECT_EQ(disk_.Classify(dir_ / "file").kind, PathKind::Regular);
    EXPECT_FALSE(disk_.Classify(dir_ / "missing").Exists());
}

TEST_F(LocalDiskTest, ClassifyTellsHardLinksOfOneFile) {
    ASSERT_FALSE(Write(dir_ / "file", "x"));
    ASSERT_FALSE(Write(dir_ / "other", "x"));
    fs::create_hard_link(dir_ / "file", dir_ / "hard");
    const PathInfo file = disk_.Classify(dir_ / "file");
    EXPECT_FALSE(file.isLink);
    EXPECT_EQ(file.linkCount, 2u);
    EXPECT_TRUE(SameFile(file, disk_.Classify(dir_ / "hard")));
    EXPECT_FALSE(SameFile(file, disk_.Classify(dir_ / "other")));
    // A file with no other names has a link count of 1, and a file of equal bytes is not the same
    // file.
    EXPECT_EQ(disk_.Classify(dir_ / "other").linkCount, 1u);
}

// A folder's entries found by the files they are, whatever name leads to them: the file itself and
// another name of it, not a file of like bytes; links of their own are left out (on POSIX).
TEST_F(LocalDiskTest, EntriesAreFoundByTheFileTheyAre) {
    ASSERT_FALSE(Write(dir_ / "x.txt", "x"));
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "site"));
    ASSERT_FALSE(Write(dir_ / "site/own.htm", "own"));
    ASSERT_FALSE(Write(dir_ / "site/alike.htm", "x"));
    fs::create_hard_link(dir_ / "x.txt", dir_ / "site/中.htm");
#ifndef _WIN32
    fs::create_symlink(dir_ / "x.txt", dir_ / "site/link.htm");
#endif
    // FindFiles reports only entries whose identity is in the given set. alike.htm has the same
    // bytes as x.txt but is another file, and the symbolic link is left out. The hard link 中.htm
    // is reported under its own name.
    const FileIdentity x = FileIdentity::Of(disk_.Classify(dir_ / "x.txt"));
    const FileIdentity own = FileIdentity::Of(disk_.Classify(dir_ / "site/own.htm"));
    std::error_code error;
    const std::unique_ptr<Folder> site = disk_.OpenFolder(dir_ / "site", error);
    ASSERT_TRUE(site) << error.message();
    std::map<std::string, FileIdentity> found;
    // The callback gets each match's name relative to the folder, together with the identity it
    // matched.
    EXPECT_FALSE(site->FindFiles({x, own}, [&](const fs::path& name, const FileIdentity& file) {
        found.emplace(PathToUtf8(name), file);
    }));
    EXPECT_EQ(found, (std::map<std::string, FileIdentity>{{"own.htm", own}, {"中.htm", x}}));
}

// Listing follows a link to learn its kind, so the link to sub is listed as a Folder.
TEST_F(LocalDiskTest, ListingGivesEveryEntryWithItsKind) {
    ASSERT_FALSE(Write(dir_ / "a.txt", "x"));
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "sub"));
    ASSERT_FALSE(Write(dir_ / "中文.txt", "x"));
    std::map<std::string, PathKind> expected{
        {"a.txt", PathKind::Regular}, {"sub", PathKind::Folder}, {"中文.txt", PathKind::Regular}};
#ifndef _WIN32
    fs::create_symlink(dir_ / "sub", dir_ / "link");
    expected["link"] = PathKind::Folder;
#endif
    std::map<std::string, PathKind> kinds;
    EXPECT_FALSE(disk_.ListFolder(dir_.path(), [&](const FolderEntry& entry) {
        kinds[PathToUtf8(entry.path.filename())] = entry.kind;
    }));
    EXPECT_EQ(kinds, expected);
    // Listing a missing folder returns the system's cause.
    EXPECT_EQ(disk_.ListFolder(dir_ / "missing", [](const FolderEntry&) {}),
              std::errc::no_such_file_or_directory);
}

TEST_F(LocalDiskTest, AWholeFileTakesItsPiecesAndNothingAfterItsCommit) {
    ASSERT_FALSE(Write(dir_ / "index.htm", "stale content"));
    std::unique_ptr<WholeFile> file = Start(dir_ / "index.htm");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->Append("<html>"));
    // The large piece makes sure pieces past the buffer still land in order in the committed file.
    EXPECT_FALSE(file->Append(std::string(100000, 'x')));  // past the buffer
    EXPECT_FALSE(file->Append("</html>"));
    EXPECT_FALSE(file->Commit());
    // Once committed, the file refuses more pieces with an error, and the committed content does
    // not change.
    EXPECT_TRUE(file->Append("late"));
    EXPECT_EQ(Read(dir_ / "index.htm"), "<html>" + std::string(100000, 'x') + "</html>");
    // A missing folder makes StartFile fail at once with null, rather than failing later at the
    // commit.
    EXPECT_FALSE(Start(dir_ / "missing" / "index.htm"));
}

// A page written again must not reach the old page's other names, as a hard-linked snapshot of the
// site is, and keeps the permissions the old page had.
TEST_F(LocalDiskTest, WholeWritesReplaceTheNameAloneAndKeepItsPermissions) {
    // Both ways of writing are run against a page with a hard-linked snapshot: a single write, and
    // pieces followed by a commit.
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "piece by piece" : "at once");
        const fs::path page = dir_ / (append ? "index.htm" : "a.htm");
        ASSERT_FALSE(Write(page, "old"));
        fs::permissions(page, kPagePermissions);
        // The .snap name shares the old file. Because the write puts a new file under the page's
        // name, .snap keeps "old".
        fs::create_hard_link(page, dir_ / (PathToUtf8(page.filename()) + ".snap"));
        if (append) {
            std::unique_ptr<WholeFile> file = Start(page);
            ASSERT_TRUE(file);
            EXPECT_FALSE(file->Append("new"));
            EXPECT_EQ(Read(page), "old");  // until it is committed
            EXPECT_FALSE(file->Commit());
        } else {
            EXPECT_FALSE(Write(page, "new"));
        }
        EXPECT_EQ(Read(page), "new");
        EXPECT_EQ(Read(dir_ / (PathToUtf8(page.filename()) + ".snap")), "old");
        // The new page takes the old file's permissions, which .snap still holds.
        EXPECT_EQ(fs::status(page).permissions(),
                  fs::status(dir_ / (PathToUtf8(page.filename()) + ".snap")).permissions());
    }
}

// A page marked read-only is replaced all the same, as it is where the folder may be written, and
// the new page is marked read-only in turn.
TEST_F(LocalDiskTest, AReadOnlyPageIsReplacedAndStaysReadOnly) {
    ASSERT_FALSE(Write(dir_ / "a.htm", "old"));
    fs::permissions(dir_ / "a.htm", fs::perms::owner_read);
    // writable is false once every write bit is cleared.
    EXPECT_FALSE(disk_.Classify(dir_ / "a.htm").writable);
    // The page policy replaces the file even so; the folder, not the file, must allow writing.
    EXPECT_FALSE(Write(dir_ / "a.htm", "new"));
    EXPECT_EQ(Read(dir_ / "a.htm"), "new");
    EXPECT_FALSE(disk_.Classify(dir_ / "a.htm").writable);
    // Every write bit is cleared on the new page, not just the owner's.
    EXPECT_EQ(fs::status(dir_ / "a.htm").permissions() & kAllWrite, fs::perms::none);
}

// The name keeps what it held, and nothing else is left behind.
TEST_F(LocalDiskTest, WholeWritesThatFailLeaveTheNameAsItWas) {
    ASSERT_FALSE(Write(dir_ / "old.htm", "old"));
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "folder.htm"));
    // A folder in the place of the page's name makes the write fail. The folder is left where it
    // is.
    EXPECT_TRUE(Write(dir_ / "folder.htm", "page"));
    // Two ways of ending without a commit: an explicit Abandon, and destroying the object. Both
    // must discard the pieces.
    const struct {
        const char* name;
        void (*end)(std::unique_ptr<WholeFile>& file);
    } ends[] = {
        {"abandoned", [](std::unique_ptr<WholeFile>& file) { file->Abandon(); }},
        {"dropped uncommitted", [](std::unique_ptr<WholeFile>& file) { file.reset(); }},
    };
    for (const auto& end : ends) {
        // For an existing name the old bytes must stay, and for a new name nothing may appear.
        for (const char* name : {"old.htm", "new.htm"}) {
            std::unique_ptr<WholeFile> file = Start(dir_ / name);
            ASSERT_TRUE(file) << name;
            file->Append("part");
            end.end(file);
        }
        EXPECT_EQ(Read(dir_ / "old.htm"), "old") << end.name;
        EXPECT_FALSE(fs::exists(dir_ / "new.htm")) << end.name;
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
        names.insert(PathToUtf8(entry.path().filename()));
    }
    // Only the two names made on purpose remain, so no temporary from any of the four ended files
    // is left.
    EXPECT_EQ(names, (std::set<std::string>{"old.htm", "folder.htm"}));
}

// The temporary's name does not grow with the page's: a name of 255 bytes is written again and again.
TEST_F(LocalDiskTest, AnyNameTheSystemTakesCanBeReplaced) {
    const std::string longest(255, 'n');
    // The second write finds the name taken and goes through replacement, so the temporary must
    // fit next to a name already at the limit.
    for (const char* bytes : {"first", "second"}) {
        EXPECT_FALSE(Write(dir_ / longest, bytes)) << bytes;
    }
    EXPECT_EQ(Read(dir_ / longest), "second");
}

// Into a folder that was empty when it was opened, pages take their names as whole files too, and
// a name written twice holds the second file, read-only as the first one was made.
TEST_F(LocalDiskTest, AFolderOpenedEmptyTakesWholeFilesAndReplacesThemToo) {
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "site"));
    std::error_code error;
    const std::unique_ptr<Folder> site = disk_.OpenFolder(dir_ / "site", error);
    ASSERT_TRUE(site);
    std::unique_ptr<WholeFile> first = site->StartFile("a.htm", kPagePolicy, error);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Append("first"));
    EXPECT_FALSE(fs::exists(dir_ / "site" / "a.htm"));
#ifndef _WIN32
    // The file has no name until it is committed.
    EXPECT_TRUE(fs::is_empty(dir_ / "site"));  // unnamed until the commit; Windows has no such files
#endif
    EXPECT_FALSE(first->Commit());
    // The committed page is marked read-only before being written again. The replacement clears
    // owner_write on the new file in turn.
    fs::permissions(dir_ / "site" / "a.htm", fs::perms::owner_read);
    EXPECT_FALSE(site->WriteFile("a.htm", "second", kPagePolicy));
    EXPECT_EQ(Read(dir_ / "site" / "a.htm"), "second");
    EXPECT_EQ(fs::status(dir_ / "site" / "a.htm").permissions() & fs::perms::owner_write, fs::perms::none);
    std::unique_ptr<WholeFile> dropped = site->StartFile("b.htm", kPagePolicy, error);
    ASSERT_TRUE(dropped);
    dropped->Append("part");
    // A file dropped without a commit leaves nothing in the folder, so only a.htm is listed below.
    dropped.reset();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "site")) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::set<std::string>{"a.htm"});
}

// A run removes what a killed run left: the program's temporaries whose process is gone, nothing else.
TEST_F(LocalDiskTest, OnlyTemporariesOfProcessesThatAreGoneAreRemoved) {
    // The id of a process that has ended. The test cannot run without one, so 0 stops it.
    const std::uint64_t gone = testing::GoneProcessId();
    ASSERT_NE(gone, 0u);
    // The program's temporary pattern, with the process id between the prefix and a
    // twelve-character tail; the same tail is used for the stale and the live name.
    const std::string stale = ".tessivane-" + std::to_string(gone) + "-a1b2c3d4e5f6.tmp";
    const std::string live = ".tessivane-" + std::to_string(testing::ThisProcessId()) + "-a1b2c3d4e5f6.tmp";
    // The stale name is removed. The live one is kept because its process runs, and the last two
    // do not match the pattern at all.
    for (const std::string& name : {stale, live, std::string(".index.htm.a1b2c3"), std::string("page.tmp")}) {
        ASSERT_FALSE(Write(dir_ / name, "x")) << name;
    }
    std::error_code error;
    const std::unique_ptr<Folder> folder = disk_.OpenFolder(dir_.path(), error);
    ASSERT_TRUE(folder);
    folder->RemoveStaleTemporaries();
    std::set<std::string> names;
    EXPECT_FALSE(folder->ListEntries(
        [&](const FolderEntry& entry) { names.insert(PathToUtf8(entry.path.filename())); }));
    EXPECT_EQ(names, (std::set<std::string>{live, ".index.htm.a1b2c3", "page.tmp"}));
}

// The cases show the pattern: a leading dot, the prefix, a non-empty decimal id, a dash, exactly
// twelve lowercase letters or digits, and ".tmp" with nothing after it.
TEST(IsTemporaryNameTest, OnlyTheProgramsOwnPattern) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".tessivane-123-abcdefghij12.tmp", true}, {".tessivane-1-000000000000.tmp", true},
        {".tessivane--abcdefghij12.tmp", false},   {".tessivane-12x-abcdefghij12.tmp", false},
        {".tessivane-123-abcdefghij1.tmp", false}, {".tessivane-123-ABCDEFGHIJ12.tmp", false},
        {"tessivane-123-abcdefghij12.tmp", false}, {".tessivane-123-abcdefghij12.tmp~", false},
        {".程序配置.ini.backup", false},           {".模板1.before", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTemporaryName(c.name), c.temporary) << c.name;
    }
}

// An entry name is one non-empty part other than "." or "..", with no separator and no NUL, so it
// cannot leave its folder. A name of three dots is allowed. A backslash is a separator only on
// Windows.
TEST(IsEntryNameTest, OnlyNamesThatStayInTheirFolder) {
    const struct {
        std::string name;
        bool entry;
    } cases[] = {
        {"a.htm", true},
        {".hidden", true},
        {"...", true},
        {"a\\b.htm", fs::path::preferred_separator != '\\'},  // a separator on Windows
        {"", false},
        {".", false},
        {"..", false},
        {"a/b.htm", false},
        {"/../../ESCAPED", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEntryName(testing::P(c.name)), c.entry) << c.name;
    }
}

}  // namespace
}  // namespace tessivane::platform

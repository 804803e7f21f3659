// Writes that leave a file alone when it holds the bytes already: its identity, time and
// permissions stay; anything else is written whole as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/TempFolder.h"
#include "platform/FileUpdate.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

// Each test gets a fresh temporary folder opened through LocalDisk. folder_ is declared last, so
// it is destroyed before the disk and the folder it came from.
class FileUpdateTest : public ::testing::Test {
protected:
    // An ASSERT in SetUp ends the test before its body runs if the folder cannot be opened.
    void SetUp() override {
        std::error_code error;
        folder_ = disk_.OpenFolder(dir_.path(), error);
        ASSERT_TRUE(folder_) << error.message();
    }

    // The file's identity and time, which a write that replaces it changes.
    struct Stamp {
        // The inode comes from the folder's own Classify. The modification time comes from
        // std::filesystem.
        std::uint64_t inode = 0;
        fs::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampOf(const fs::path& name) {
        return {folder_->Classify(name).inode, fs::last_write_time(dir_ / name)};
    }

    LocalDisk disk_;
    testing::TempFolder dir_;
    std::unique_ptr<Folder> folder_;
};

// Compares files with the same length but other bytes, longer and shorter files, a missing file,
// and the empty case.
TEST_F(FileUpdateTest, OnlyAFileHoldingExactlyTheBytesIsLeftAlone) {
    struct Case {
        const char* what;
        std::optional<std::string> old;  // none: no file of that name
        std::string bytes;
        bool unchanged;
    };
    const std::vector<Case> cases = {
        {"the same bytes", "<p>page</p>", "<p>page</p>", true},
        {"an empty file, given nothing", "", "", true},
        {"other bytes of the same length", "<p>page</p>", "<p>PAGE</p>", false},
        {"a longer file", "<p>page</p>!", "<p>page</p>", false},
        {"a shorter file", "<p>page", "<p>page</p>", false},
        {"no file", std::nullopt, "<p>page</p>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path name = "a.htm";
        // Every case uses the same name, so the previous case's file is removed first.
        fs::remove(dir_ / name);
        if (c.old) {
            testing::WriteBytes(dir_ / name, *c.old);
            // The time is set a day back, so a rewrite shows a new modification time even if it
            // lands in the same clock tick as the first write.
            fs::last_write_time(dir_ / name, fs::last_write_time(dir_ / name) - std::chrono::hours(24));
        }
        // With no old file there is nothing to compare, and the default stamp is left unused.
        const Stamp before = c.old ? StampOf(name) : Stamp{};
        const FileUpdate update = UpdateFile(*folder_, name, c.bytes, kPagePolicy);
        EXPECT_FALSE(update.error) << update.error.message();
        EXPECT_EQ(update.unchanged, c.unchanged);
        EXPECT_EQ(testing::ReadBytes(dir_ / name), c.bytes);
        if (c.old) {
            // A rewrite changes the inode or the time, and only an unchanged update keeps both.
            EXPECT_EQ(StampOf(name) == before, c.unchanged);
        }
    }
}

// A read-only page that did not change is no failure: nothing needs writing.
TEST_F(FileUpdateTest, AReadOnlyFileHoldingTheBytesIsNoFailure) {
    testing::WriteBytes(dir_ / "a.htm", "page");
    // Only the owner's read bit is left set. A rewrite would need write access it does not have.
    fs::permissions(dir_ / "a.htm", fs::perms::owner_read);
    const FileUpdate update = UpdateFile(*folder_, "a.htm", "page", kPagePolicy);
    EXPECT_FALSE(update.error);
    EXPECT_TRUE(update.unchanged);
    // The write bit is still clear, so the permissions were not touched.
    EXPECT_EQ(fs::status(dir_ / "a.htm").permissions() & fs::perms::owner_write, fs::perms::none);
}

// Streamed in pieces, as index pages are: nothing starts until a piece differs, and what is then
// written is every byte given, the matched ones included.
TEST_F(FileUpdateTest, APageStreamedInPiecesIsWrittenOnlyWhenAPieceDiffers) {
    struct Case {
        const char* what;
        std::optional<std::string> old;
        std::vector<std::string> pieces;
        bool unchanged;
    };
    const std::vector<Case> cases = {
        {"every piece matches", "<head><body>list</body>", {"<head>", "<body>list", "</body>"}, true},
        {"the last piece differs", "<head><body>list</body>", {"<head>", "<body>list", "</BODY>"}, false},
        {"a piece runs past the end", "<head>", {"<he", "ad>more"}, false},
        {"fewer bytes than the file", "<head><body>", {"<head>"}, false},
        {"more pieces than the file", "<head>", {"<head>", "<body>"}, false},
        {"no file yet", std::nullopt, {"<head>", "<body>"}, false},
        {"an empty file, given nothing", "", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path name = "index.htm";
        fs::remove(dir_ / name);
        if (c.old) {
            testing::WriteBytes(dir_ / name, *c.old);
        }
        const Stamp before = c.old ? StampOf(name) : Stamp{};
        std::error_code error;
        // Start opens a streamed update. Each Append and the Commit return an error code that is
        // empty on success.
        std::unique_ptr<UpdatedFile> file = UpdatedFile::Start(*folder_, name, kPagePolicy, true, error);
        ASSERT_TRUE(file) << error.message();
        std::string all;
        for (const std::string& piece : c.pieces) {
            EXPECT_FALSE(file->Append(piece));
            all += piece;
        }
        EXPECT_FALSE(file->Commit());
        EXPECT_EQ(file->Unchanged(), c.unchanged);
        // The file always ends up holding every byte appended, whether it was left alone or
        // rewritten.
        EXPECT_EQ(testing::ReadBytes(dir_ / name), all);
        if (c.old && c.unchanged) {
            // Only an unchanged update is checked for the same identity and time, since a rewrite
            // may give either new values.
            EXPECT_EQ(StampOf(name), before);
        }
    }
}

TEST_F(FileUpdateTest, AnAbandonedUpdateLeavesTheFileAsItWas) {
    testing::WriteBytes(dir_ / "index.htm", "<head><body>");
    std::error_code error;
    std::unique_ptr<UpdatedFile> file = UpdatedFile::Start(*folder_, "index.htm", kPagePolicy, true, error);
    ASSERT_TRUE(file);
    // The second piece differs from the file, so writing begins.
    EXPECT_FALSE(file->Append("<head><other>"));
    // Abandon comes before destruction, so nothing is committed.
    file->Abandon();
    file.reset();
    EXPECT_EQ(testing::ReadBytes(dir_ / "index.htm"), "<head><body>");
    // The folder holds exactly one entry, the original file, with no other file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tessivane::platform

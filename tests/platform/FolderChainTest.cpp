// Tests of creating a chain of folders on the local disk.
#include "platform/FolderChain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {

// Each test gets a fresh temporary folder. root_ is a reference bound to folder_.path(), and
// members are built in declaration order, so folder_ must stay declared above root_ or the
// reference would bind to a folder not yet built.
class CreateFolderChainTest : public ::testing::Test {
protected:
    using Paths = std::vector<std::filesystem::path>;

    platform::LocalDisk disk_;
    testing::TempFolder folder_;
    const std::filesystem::path& root_ = folder_.path();
};

TEST_F(CreateFolderChainTest, CreatesEveryLevelFollowedByASeparatorInOrder) {
    // Only a level followed by a separator is made a folder. With x/y/z, "z" has none after it, so
    // just x and x/y are created, in order from the root down.
    FolderChain chain = CreateFolderChain(root_ / "x" / "y" / "z", disk_);
    EXPECT_TRUE(chain.Ok());
    EXPECT_EQ(chain.created, (Paths{root_ / "x", root_ / "x" / "y"}));
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "x" / "y"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "x" / "y" / "z"));

    // The trailing empty part adds a separator after z, which makes z a level. x and x/y already
    // exist, so the call creates z alone and lists only it.
    chain = CreateFolderChain(root_ / "x" / "y" / "z" / "", disk_);
    EXPECT_EQ(chain.created, Paths{root_ / "x" / "y" / "z"});  // existing levels are not listed
    // The trailing "" gives the Chinese name a separator after it, so it is created as a folder,
    // which checks that names outside ASCII reach the disk whole.
    const std::filesystem::path chinese = root_ / std::filesystem::path(u8"中文") / "";
    EXPECT_TRUE(CreateFolderChain(chinese, disk_).Ok());
    EXPECT_TRUE(std::filesystem::is_directory(chinese));
}

TEST_F(CreateFolderChainTest, AFileInThePathFailsTheNextLevelWithItsCause) {
    folder_.Write("f", "x");
    // "f" is a regular file, so creating f/g fails. Nothing is created, and the failing level, not
    // the deepest one, is reported with the system's cause.
    const FolderChain chain = CreateFolderChain(root_ / "f" / "g" / "h" / "", disk_);
    EXPECT_TRUE(chain.created.empty());
    EXPECT_EQ(chain.failedLevel, root_ / "f" / "g");
    EXPECT_EQ(chain.error, std::errc::not_a_directory);
    EXPECT_FALSE(std::filesystem::exists(root_ / "f" / "g"));
}

TEST_F(CreateFolderChainTest, LevelsCreatedBeforeAFailureStayAndStayListed) {
    // A single name of 300 characters, longer than the file systems here take, so creating that
    // level fails.
    const std::filesystem::path tooLong = testing::P(std::string(300, 'n'));
    // "kept" is made before the failure, and "after" is never tried once the long level fails.
    const FolderChain chain = CreateFolderChain(root_ / "kept" / tooLong / "after" / "", disk_);
    EXPECT_EQ(chain.created, Paths{root_ / "kept"});
    EXPECT_EQ(chain.failedLevel, root_ / "kept" / tooLong);
    EXPECT_EQ(chain.error, std::errc::filename_too_long);
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "kept"));
}

}  // namespace
}  // namespace tessivane::platform

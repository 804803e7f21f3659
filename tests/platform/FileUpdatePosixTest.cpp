// Writes that leave an unchanged file alone never leave a symbolic link in a page's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "fakes/TempFolder.h"
#include "platform/FileUpdate.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

// A page never takes the place of what a link leads to, so the link is replaced even when what it
// leads to holds the page already.
TEST(FileUpdatePosixTest, ALinkHoldingTheBytesIsReplacedByTheFile) {
    const testing::TempFolder dir;
    LocalDisk disk;
    std::error_code error;
    const std::unique_ptr<Folder> folder = disk.OpenFolder(dir.path(), error);
    ASSERT_TRUE(folder);
    testing::WriteBytes(dir / "elsewhere", "page");
    fs::create_symlink(dir / "elsewhere", dir / "a.htm");
    const FileUpdate update = UpdateFile(*folder, "a.htm", "page", kPagePolicy);
    EXPECT_FALSE(update.error);
    EXPECT_FALSE(update.unchanged);
    EXPECT_FALSE(fs::is_symlink(dir / "a.htm"));
    EXPECT_EQ(testing::ReadBytes(dir / "a.htm"), "page");
}

}  // namespace
}  // namespace tessivane::platform

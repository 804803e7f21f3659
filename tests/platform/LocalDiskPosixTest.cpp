// The local disk on POSIX systems: files longer than measured, symbolic links, folders renamed while held.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "LocalDiskFixture.h"

namespace tessivane::platform {
namespace {
namespace fs = std::filesystem;

class LocalDiskPosixTest : public LocalDiskFixture {};

// The file reports a size of 0 but has content, so reading must go past the measured size until
// the system reports the end.
TEST_F(LocalDiskPosixTest, AFileLongerThanItsMeasuredSizeIsReadWhole) {
    const std::string status = Read("/proc/self/status");  // measured as 0 bytes long
    EXPECT_TRUE(status.starts_with("Name:")) << status;
    // The cap is checked against the bytes actually read. A cap of 3 fails even though the
    // measured size of 0 is under it.
    EXPECT_EQ(ReadError("/proc/self/status", 3), FileError::TooLarge);
}

TEST_F(LocalDiskPosixTest, FollowingLinksLeadsToTheLastNameOfTheChain) {
    ASSERT_FALSE(Write(dir_ / "file", "x"));
    fs::create_directory(dir_ / "sub");
    fs::create_symlink(dir_ / "file", dir_ / "one");
    // A relative target is resolved against the link's own folder: sub/../one leads to one, which
    // leads to file.
    fs::create_symlink("../one", dir_ / "sub" / "two");
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    fs::create_symlink(dir_ / "loop2", dir_ / "loop1");
    fs::create_symlink(dir_ / "loop1", dir_ / "loop2");
    // Each start name is paired with the last name its chain reaches. That last name is given even
    // when it does not exist, as for missing and dangling. A loop has no last name, so it gives
    // nullopt.
    const std::pair<fs::path, std::optional<fs::path> > cases[] = {
        {dir_ / "file", dir_ / "file"},        {dir_ / "missing", dir_ / "missing"},
        {dir_ / "one", dir_ / "file"},         {dir_ / "sub" / "two", dir_ / "file"},
        {dir_ / "dangling", dir_ / "nowhere"}, {dir_ / "loop1", std::nullopt},
    };
    for (const auto& [name, last] : cases) {
        const std::optional<fs::path> followed = disk_.FollowLinks(name);
        // Both sides are brought to weakly canonical form, so the check does not depend on how
        // each path is spelled, only on where it leads.
        EXPECT_EQ(followed ? std::optional(fs::weakly_canonical(*followed)) : std::nullopt,
                  last ? std::optional(fs::weakly_canonical(*last)) : std::nullopt)
            << name;
    }
}

TEST_F(LocalDiskPosixTest, ClassifyTellsLinksAndOneFileUnderTwoNames) {
    ASSERT_FALSE(Write(dir_ / "file", "x"));
    fs::create_symlink(dir_ / "file", dir_ / "soft");
    fs::create_hard_link(dir_ / "file", dir_ / "hard");
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    // Classify reports the link itself through isLink and the file it leads to through kind and
    // identity.
    const PathInfo file = disk_.Classify(dir_ / "file");
    const PathInfo soft = disk_.Classify(dir_ / "soft");
    EXPECT_FALSE(file.isLink);
    // The hard link made above counts as a second name, so the file has two links.
    EXPECT_EQ(file.linkCount, 2u);
    EXPECT_TRUE(soft.isLink);
    EXPECT_EQ(soft.kind, PathKind::Regular);
    EXPECT_TRUE(SameFile(file, soft));
    EXPECT_TRUE(SameFile(file, disk_.Classify(dir_ / "hard")));
    const PathInfo dangling = disk_.Classify(dir_ / "dangling");
    // A dangling link exists as a name, but the file it points at is Missing. SameFile is false
    // against the missing target because there is no file on either side to match.
    EXPECT_TRUE(dangling.isLink && dangling.Exists());
    EXPECT_EQ(dangling.kind, PathKind::Missing);
    EXPECT_FALSE(SameFile(dangling, disk_.Classify(dir_ / "nowhere")));
}

// Pages replace a link of their name; settings are written where the link leads, and it stays.
TEST_F(LocalDiskPosixTest, ThePolicyTellsWhetherALinkIsReplacedOrWrittenThrough) {
    ASSERT_FALSE(Write(dir_ / "target", "keep"));
    fs::create_symlink(dir_ / "target", dir_ / "page");
    fs::create_symlink(dir_ / "elsewhere", dir_ / "index");
    // The page policy puts a regular file in place of the link "page" and leaves the target's
    // "keep" alone.
    EXPECT_FALSE(Write(dir_ / "page", "page"));
    // "index" is a link whose target does not exist. Committing replaces the link with a regular
    // file and never creates "elsewhere".
    std::unique_ptr<WholeFile> index = Start(dir_ / "index");
    ASSERT_TRUE(index);
    EXPECT_FALSE(index->Commit());
    EXPECT_EQ(Read(dir_ / "target"), "keep");
    EXPECT_EQ(Read(dir_ / "page"), "page");
    EXPECT_FALSE(fs::is_symlink(dir_ / "index"));
    EXPECT_FALSE(disk_.Classify(dir_ / "elsewhere").Exists());

    fs::create_symlink(dir_ / "target", dir_ / "s.ini");
    // The settings policy writes through the link instead: the link stays, and its target takes
    // the new bytes.
    EXPECT_FALSE(Write(dir_ / "s.ini", "saved", kSettingsPolicy));
    EXPECT_TRUE(fs::is_symlink(dir_ / "s.ini"));
    EXPECT_EQ(Read(dir_ / "target"), "saved");
}

// Writes into a folder held open stay in it when its path is renamed and a link put in its place,
// as a run's pages must when the output folder is swapped for a link to the sources mid-run.
TEST_F(LocalDiskPosixTest, AFolderHeldOpenKeepsItsWritesWhenItsPathIsSwapped) {
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "site"));
    ASSERT_FALSE(disk_.CreateFolder(dir_ / "src"));
    ASSERT_FALSE(Write(dir_ / "src" / "a.htm", "source"));
    std::error_code error;
    // OpenFolder keeps a hold on the folder itself, so later writes through it go to that folder
    // whatever its path later names.
    const std::unique_ptr<Folder> site = disk_.OpenFolder(dir_ / "site", error);
    ASSERT_TRUE(site) << error.message();
    // The held folder is renamed, and a link to the sources takes its old path.
    fs::rename(dir_ / "site", dir_ / "site.old");
    fs::create_directory_symlink(dir_ / "src", dir_ / "site");
    // This write goes into the renamed folder, not through the new link into src, so the source
    // a.htm keeps its "source" bytes.
    EXPECT_FALSE(site->WriteFile("a.htm", "page", kPagePolicy));
    EXPECT_EQ(Read(dir_ / "src" / "a.htm"), "source");
    EXPECT_EQ(Read(dir_ / "site.old" / "a.htm"), "page");
    EXPECT_EQ(site->ReadFile("a.htm", kReadCap).bytes, "page");
    // The held folder's identity is that of site.old, not of the link now at "site".
    EXPECT_TRUE(SameFile(site->Info(), disk_.Classify(dir_ / "site.old")));
}

}  // namespace
}  // namespace tessivane::platform

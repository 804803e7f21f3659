// How a save writes the settings files on POSIX systems: through symbolic links, with the replaced
// file's owner and mode or the umask's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SettingsSavingFixture.h"

namespace tessivane::settings {
namespace {

namespace fs = std::filesystem;
using tessivane::testing::P;

// Checks, on POSIX, how SaveSettings called through the SavingFixture writes the settings file and
// the first template. A save through one symbolic link or a chain of links, absolute or relative,
// writes the file at the chain's end in elsewhere_ and leaves the name a link, even when that file
// did not exist before. A link loop or a read-only target makes Save return false and leaves both
// link and content as they were. A replaced file keeps its mode, and its owner when the test runs
// as root, and a new file gets 0666 cut by the umask.
class SettingsFileSavingPosixTest : public testing::SavingFixture {};

// One link layout: targetThere says whether the file at the chain's end exists before the save,
// and chain counts the links, so 1 means the name links straight to the target.
struct LinkCase {
    const char* what;
    bool targetThere;
    int chain;      // links between the name and the file
    bool relative;  // the last link names its target relative to its own folder
};

// Uses stat rather than lstat, so on a link it reports the file the link leads to; a failing call
// is recorded by EXPECT_EQ and the test goes on.
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

TEST_F(SettingsFileSavingPosixTest, ASaveThroughALinkWritesTheFileItLeadsToAndKeepsTheLink) {
    const LinkCase cases[] = {
        {"a link to a file", true, 1, false},
        {"a chain of two links", true, 2, false},
        {"a relative link", true, 1, true},
        {"a link that leads nowhere yet", false, 1, false},
        {"a chain that leads nowhere yet", false, 2, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files get the same layout, each with its own target named after it in elsewhere_.
        for (const fs::path& name : {Ini(), Template()}) {
            const fs::path target = elsewhere_ / name.filename();
            // Clears what the previous case left, because create_symlink fails on an existing
            // name; fs::remove returns false rather than throwing when the path is absent.
            fs::remove(target);
            fs::remove(name);
            if (c.targetThere) {
                tessivane::testing::WriteBytes(target, "[old]\r\n");
            }
            // The relative form resolves because settings_ and elsewhere_ are sibling folders of
            // folder_, so ../elsewhere/<name> reaches the target from either folder.
            fs::path pointsTo = c.relative ? fs::path("..") / "elsewhere" / target.filename() : target;
            // For a chain of 2, one link elsewhere_/link1<name> is made pointing at the target,
            // and the name then points at that link.
            for (int i = 1; i < c.chain; ++i) {
                const fs::path between =
                    elsewhere_ / P("link" + std::to_string(i) + name.filename().string());
                fs::remove(between);
                fs::create_symlink(pointsTo, between);
                pointsTo = between;
            }
            fs::create_symlink(pointsTo, name);
        }
        ASSERT_TRUE(Save());
        for (const fs::path& name : {Ini(), Template()}) {
            // is_symlink does not follow the link, so this shows the save wrote through the link
            // instead of replacing it; is_regular_file does follow, so the target is a plain file
            // even where it did not exist before.
            EXPECT_TRUE(fs::is_symlink(name)) << name;
            EXPECT_TRUE(fs::is_regular_file(elsewhere_ / name.filename())) << name;
        }
        // Only the template's bytes are compared; the settings file is checked by reading the page
        // size back.
        EXPECT_EQ(tessivane::testing::ReadBytes(elsewhere_ / Template().filename()), DefaultTemplate1());
        EXPECT_EQ(SavedPageSize(), "7");
    }
}

TEST_F(SettingsFileSavingPosixTest, LinksInALoopOrToAReadOnlyFileRefuseTheSaveAndStay) {
    // A two-link loop: the name points at elsewhere_/b and b points back at the name, so the path
    // never reaches a file.
    fs::create_symlink(elsewhere_ / "b", Ini());
    fs::create_symlink(Ini(), elsewhere_ / "b");
    EXPECT_FALSE(Save());
    EXPECT_TRUE(fs::is_symlink(Ini()));
    // The link must still hold its first target, not have been replaced by a regular file.
    EXPECT_EQ(fs::read_symlink(Ini()), elsewhere_ / "b");

    // Only the name goes; the dangling elsewhere_/b stays and plays no part in the read-only case.
    fs::remove(Ini());
    tessivane::testing::WriteBytes(elsewhere_ / "ro.ini", "[old]\r\n");
    fs::permissions(elsewhere_ / "ro.ini", fs::perms::owner_read);
    fs::create_symlink(elsewhere_ / "ro.ini", Ini());
    EXPECT_FALSE(Save());
    EXPECT_EQ(tessivane::testing::ReadBytes(elsewhere_ / "ro.ini"), "[old]\r\n");
    EXPECT_TRUE(fs::is_symlink(Ini()));
}

TEST_F(SettingsFileSavingPosixTest, AReplacedFileKeepsItsModeAndOwner) {
    // Giving a file other owner ids needs root, so other runs only check that the owner stays the
    // effective user and group.
    const bool superuser = ::geteuid() == 0;
    for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0664}}) {
        SCOPED_TRACE(mode);
        for (const fs::path& name : {Ini(), Template()}) {
            tessivane::testing::WriteBytes(name, "[old]\r\n");
            ASSERT_EQ(::chmod(name.c_str(), mode), 0);
            if (superuser) {
                ASSERT_EQ(::chown(name.c_str(), 4242, 4343), 0);
            }
        }
        ASSERT_TRUE(Save());
        for (const fs::path& name : {Ini(), Template()}) {
            const struct stat info = StatOf(name);
            // Masking with 07777 keeps the setuid, setgid and sticky bits too, so a save that
            // added any of them fails here.
            EXPECT_EQ(info.st_mode & 07777, mode) << name;
            EXPECT_EQ(info.st_uid, superuser ? 4242 : ::geteuid()) << name;
            EXPECT_EQ(info.st_gid, superuser ? 4343 : ::getegid()) << name;
        }
        EXPECT_EQ(SavedPageSize(), "7");
    }
}

TEST_F(SettingsFileSavingPosixTest, ANewFileFollowsTheUmask) {
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        fs::remove(Ini());
        fs::remove(Template());
        // umask returns the old mask, which is put back before the assertion so a failed save
        // cannot leave the process with the test's mask.
        const mode_t previous = ::umask(mask);
        const bool saved = Save();
        ::umask(previous);
        ASSERT_TRUE(saved);
        // Example: with mask 027, 0666 & ~027 gives 0640; execute bits are never expected.
        EXPECT_EQ(StatOf(Ini()).st_mode & 0777, 0666 & ~mask);
        EXPECT_EQ(StatOf(Template()).st_mode & 0777, 0666 & ~mask);
    }
}

}  // namespace
}  // namespace tessivane::settings

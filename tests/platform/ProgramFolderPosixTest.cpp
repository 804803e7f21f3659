// Which POSIX folders belong to the system's installed software, and which belong to this user alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/ProgramFolder.h"

namespace tessivane::platform {
namespace {

// These rows show that ".." is resolved before matching, and that matching goes by whole path
// components. So "/usr/../usr/bin" and "/home/../usr/x" are system folders, while "/usrx/bin" and
// "/tmp/usr" are not. A trailing slash changes nothing, and relative, empty and root paths are
// never system folders.
TEST(ProgramFolderPosixTest, OnlyUsrAndOptAndWhatLiesBelowThemAreSystemFolders) {
    const struct {
        const char* folder;
        bool system;
    } cases[] = {
        {"/usr", true},
        {"/usr/bin", true},
        {"/usr/local/bin/", true},
        {"/opt/tessivane", true},
        {"/usr/../usr/bin", true},
        {"/home/me/tessivane", false},
        {"/usrx/bin", false},
        {"/", false},
        {"usr/bin", false},
        {"/tmp/usr", false},
        {"/home/../usr/x", true},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSystemFolder(c.folder), c.system) << c.folder;
    }
}

// A folder that another user can write would let that user plant templates that fill the pages.
TEST(ProgramFolderPosixTest, APrivateFolderIsClosedToOtherUsersAllTheWayUp) {
    namespace fs = std::filesystem;
    testing::TempFolder temp;  // under the sticky /tmp
    const fs::path mine = temp / "mine";
    const fs::path open = temp / "open";
    const fs::path group = temp / "group";
    // Each folder gets a "below" child, so the check is also made one level under a folder that is
    // open to others.
    for (const fs::path& folder : {mine, open, group}) {
        fs::create_directories(folder / "below");
    }
    // fs::perms::all gives write access to the group and to everyone.
    fs::permissions(open, fs::perms::all);
    fs::permissions(group, fs::perms::owner_all | fs::perms::group_all);
    // The group folder is handed to a group other than the process's effective one. Its group
    // write bits then open it to users besides this one. The ASSERT stops the test if chown
    // refuses.
    ASSERT_EQ(::chown(group.c_str(), ::geteuid(), ::getegid() + 4242), 0);
    const struct {
        fs::path folder;
        bool isPrivate;
    } cases[] = {
        {mine, true},    {mine / "below", true},    {open, false}, {open / "below", false}, {group, false},
        {"/tmp", false}, {temp / "missing", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPrivateFolder(c.folder), c.isPrivate) << c.folder;
    }
}

TEST(ProgramFolderPosixTest, WithoutHomeTheUserDatabaseGivesTheHomeFolder) {
    // HOME and XDG_CONFIG_HOME are saved first so that both can be restored at the end. A variable
    // that was unset stays unset.
    const char* home = std::getenv("HOME");
    const std::optional<std::string> saved =
        home != nullptr ? std::optional(std::string(home)) : std::nullopt;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> savedXdg =
        xdg != nullptr ? std::optional(std::string(xdg)) : std::nullopt;
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/elsewhere", 1);
    // With XDG_CONFIG_HOME removed, the folder is HOME followed by "/.config/tessivane".
    EXPECT_EQ(UserConfigFolder(), std::filesystem::path("/elsewhere/.config/tessivane"));
    ::unsetenv("HOME");
    // With HOME gone too, the result must still exist, now taken from the user database.
    const std::optional<std::filesystem::path> fromDatabase = UserConfigFolder();
    ASSERT_TRUE(fromDatabase.has_value());
    EXPECT_NE(fromDatabase->string().find("/.config/tessivane"), std::string::npos);
    // rfind with a start of 0 returns 0 only when the path begins with "/tmp", so this rejects a
    // folder under "/tmp".
    EXPECT_NE(fromDatabase->string().rfind("/tmp", 0), 0u);
    if (saved) {
        ::setenv("HOME", saved->c_str(), 1);
    }
    if (savedXdg) {
        ::setenv("XDG_CONFIG_HOME", savedXdg->c_str(), 1);
    }
}

}  // namespace
}  // namespace tessivane::platform

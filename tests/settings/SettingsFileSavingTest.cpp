// Where and how a save writes the settings files: through symbolic links, with the replaced file's owner
// and mode or the umask's, and without a temporary file left behind by a save that was killed.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "SettingsTestSupport.h"
#include "fakes/Processes.h"
#include "settings/SavedSettings.h"

namespace tessivane::settings {
namespace {

namespace fs = std::filesystem;
using tessivane::testing::P;

class SettingsFileSavingTest : public testing::ScratchFolder {
protected:
    void SetUp() override {
        fs::create_directory(settings_);
        fs::create_directory(elsewhere_);
        store_.Bind(platform::PathToGbk(SettingsFilePath(settings_)));
        options_.pageSize = "7";
    }
    bool Save() { return SaveSettings(store_, settings_, options_); }
    std::string SavedPageSize() {
        GenerationOptions loaded = DesignedOptions();
        LoadSettings(store_, settings_, loaded);
        return loaded.pageSize;
    }
    /// The settings file's and the first template's names in the settings folder.
    fs::path Ini() const { return SettingsFilePath(settings_); }
    fs::path Template() const { return TemplateFilePath(settings_, 1); }

    const fs::path settings_ = folder_ / "settings";
    const fs::path elsewhere_ = folder_ / "elsewhere";
    SettingsStore store_{disk_};
    GenerationOptions options_ = DesignedOptions();
};

struct LinkCase {
    const char* what;
    bool targetThere;
    int chain;      // links between the name and the file
    bool relative;  // the last link names its target relative to its own folder
};

constexpr const char* kNoSymbolicLinks =
    "symbolic links need a privilege on Windows, and its C++ library makes none";

TEST_F(SettingsFileSavingTest, ASaveThroughALinkWritesTheFileItLeadsToAndKeepsTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << kNoSymbolicLinks;
#else
    const LinkCase cases[] = {
        {"a link to a file", true, 1, false},
        {"a chain of two links", true, 2, false},
        {"a relative link", true, 1, true},
        {"a link that leads nowhere yet", false, 1, false},
        {"a chain that leads nowhere yet", false, 2, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& name : {Ini(), Template()}) {
            const fs::path target = elsewhere_ / name.filename();
            fs::remove(target);
            fs::remove(name);
            if (c.targetThere) {
                tessivane::testing::WriteBytes(target, "[old]\r\n");
            }
            fs::path pointsTo = c.relative ? fs::path("..") / "elsewhere" / target.filename() : target;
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
            EXPECT_TRUE(fs::is_symlink(name)) << name;
            EXPECT_TRUE(fs::is_regular_file(elsewhere_ / name.filename())) << name;
        }
        EXPECT_EQ(tessivane::testing::ReadBytes(elsewhere_ / Template().filename()), DefaultTemplate1());
        EXPECT_EQ(SavedPageSize(), "7");
    }
#endif
}

TEST_F(SettingsFileSavingTest, LinksInALoopOrToAReadOnlyFileRefuseTheSaveAndStay) {
#ifdef _WIN32
    GTEST_SKIP() << kNoSymbolicLinks;
#else
    fs::create_symlink(elsewhere_ / "b", Ini());
    fs::create_symlink(Ini(), elsewhere_ / "b");
    EXPECT_FALSE(Save());
    EXPECT_TRUE(fs::is_symlink(Ini()));
    EXPECT_EQ(fs::read_symlink(Ini()), elsewhere_ / "b");

    fs::remove(Ini());
    tessivane::testing::WriteBytes(elsewhere_ / "ro.ini", "[old]\r\n");
    fs::permissions(elsewhere_ / "ro.ini", fs::perms::owner_read);
    fs::create_symlink(elsewhere_ / "ro.ini", Ini());
    EXPECT_FALSE(Save());
    EXPECT_EQ(tessivane::testing::ReadBytes(elsewhere_ / "ro.ini"), "[old]\r\n");
    EXPECT_TRUE(fs::is_symlink(Ini()));
#endif
}

// A read-only settings file is left as it is, and so is what it holds.
TEST_F(SettingsFileSavingTest, AReadOnlyFileRefusesTheSave) {
    tessivane::testing::WriteBytes(Ini(), "[old]\r\n");
    fs::permissions(Ini(), fs::perms::owner_read);
    EXPECT_FALSE(Save());
    EXPECT_EQ(tessivane::testing::ReadBytes(Ini()), "[old]\r\n");
}

#ifndef _WIN32
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}
#endif

TEST_F(SettingsFileSavingTest, AReplacedFileKeepsItsModeAndOwner) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX owners and modes (SettingsFileSavingWin32Test keeps Windows' attributes)";
#else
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
            EXPECT_EQ(info.st_mode & 07777, mode) << name;
            EXPECT_EQ(info.st_uid, superuser ? 4242 : ::geteuid()) << name;
            EXPECT_EQ(info.st_gid, superuser ? 4343 : ::getegid()) << name;
        }
        EXPECT_EQ(SavedPageSize(), "7");
    }
#endif
}

TEST_F(SettingsFileSavingTest, ANewFileFollowsTheUmask) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no umask: a new file takes the folder's inherited permissions";
#else
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        fs::remove(Ini());
        fs::remove(Template());
        const mode_t previous = ::umask(mask);
        const bool saved = Save();
        ::umask(previous);
        ASSERT_TRUE(saved);
        EXPECT_EQ(StatOf(Ini()).st_mode & 0777, 0666 & ~mask);
        EXPECT_EQ(StatOf(Template()).st_mode & 0777, 0666 & ~mask);
    }
#endif
}

// Only the program's own temporaries go, and only those whose process is gone: a person's
// ".程序配置.ini.backup" never does.
TEST_F(SettingsFileSavingTest, TemporariesOfAKilledSaveGoWithTheNextSaveAndOthersStay) {
    const std::uint64_t gone = tessivane::testing::GoneProcessId();
    ASSERT_NE(gone, 0u);
    const tessivane::testing::OtherLiveProcess other;
    const std::string dead = std::to_string(gone);
    const fs::path stale[] = {settings_ / P(".tessivane-" + dead + "-abcdefghij12.tmp"),
                              settings_ / P(".tessivane-" + dead + "-000000000000.tmp")};
    const fs::path others[] = {
        settings_ /
            P(".tessivane-" + std::to_string(tessivane::testing::ThisProcessId()) + "-abcdefghij12.tmp"),
        settings_ / P(".tessivane-" + std::to_string(other.Id()) + "-abcdefghij12.tmp"),  // a live process's
        settings_ / P(".tessivane-" + dead + "-short.tmp"),
        settings_ / P(".tessivane-" + dead + "-ABCDEFGHIJKL.tmp"),
        settings_ / P("tessivane-" + dead + "-abcdefghij12.tmp"),
        settings_ / P("." + platform::PathToUtf8(Ini().filename()) + ".backup"),
        settings_ / P("." + platform::PathToUtf8(Template().filename()) + ".before"),
    };
    for (const fs::path& name : stale) {
        tessivane::testing::WriteBytes(name, "half a save");
    }
    for (const fs::path& name : others) {
        tessivane::testing::WriteBytes(name, "not to be touched");
    }
    ASSERT_TRUE(Save());
    for (const fs::path& name : stale) {
        EXPECT_FALSE(fs::exists(name)) << name;
    }
    for (const fs::path& name : others) {
        EXPECT_TRUE(fs::exists(name)) << name;
    }
    EXPECT_EQ(SavedPageSize(), "7");
}

}  // namespace
}  // namespace tessivane::settings

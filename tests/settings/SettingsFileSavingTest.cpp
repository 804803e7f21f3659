// How a save writes the settings files on every system: a read-only file refused, and no temporary
// file left behind by a save that was killed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SettingsSavingFixture.h"
#include "fakes/Processes.h"
#include "settings/SavedSettings.h"

namespace tessivane::settings {
namespace {

namespace fs = std::filesystem;
using tessivane::testing::P;

class SettingsFileSavingTest : public testing::SavingFixture {};

// A read-only settings file is left as it is, and so is what it holds.
TEST_F(SettingsFileSavingTest, AReadOnlyFileRefusesTheSave) {
    tessivane::testing::WriteBytes(Ini(), "[old]\r\n");
    fs::permissions(Ini(), fs::perms::owner_read);
    EXPECT_FALSE(Save());
    EXPECT_EQ(tessivane::testing::ReadBytes(Ini()), "[old]\r\n");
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

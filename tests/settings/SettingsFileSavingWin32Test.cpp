// How a save writes the settings files on Windows: the replaced file's marks kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "SettingsTestSupport.h"
#include "settings/SavedSettings.h"

namespace tessivane::settings {
namespace {

// Checks on Windows that saving over existing hidden copies of the settings file and the first
// template keeps FILE_ATTRIBUTE_HIDDEN on both while replacing their bytes. The test binds its own
// SettingsStore to the settings file in the scratch folder and saves options whose page size is
// "7", then reads each file's attributes and content.
class SettingsFileSavingWin32Test : public testing::ScratchFolder {};

TEST_F(SettingsFileSavingWin32Test, AReplacedFileKeepsItsHiddenMark) {
    constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN;
    for (const std::filesystem::path& name : {SettingsFilePath(folder_), TemplateFilePath(folder_, 1)}) {
        tessivane::testing::WriteBytes(name, "[old]\r\n");
        ASSERT_TRUE(SetFileAttributesW(name.c_str(), kMarks));
    }
    SettingsStore store(disk_);
    store.BindFile(SettingsFilePath(folder_));
    GenerationOptions options = DesignedOptions();
    options.pageSize = "7";
    ASSERT_TRUE(SaveSettings(store, folder_, options));
    for (const std::filesystem::path& name : {SettingsFilePath(folder_), TemplateFilePath(folder_, 1)}) {
        EXPECT_EQ(GetFileAttributesW(name.c_str()) & kMarks, kMarks) << name;
        EXPECT_NE(tessivane::testing::ReadBytes(name), "[old]\r\n") << name;
    }
}

}  // namespace
}  // namespace tessivane::settings

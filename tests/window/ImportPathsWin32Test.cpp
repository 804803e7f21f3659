// The import commands on Windows: the dialogs' paths in the forms Windows reads ("\\?\", "\\.\")
// reach the run as they are, and the pages go into the folder beside the sources.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fakes/GbkLiterals.h"
#include "platform/CodePage.h"

namespace tessivane::window::testing {
namespace {

namespace fs = std::filesystem;

// SetUp opens the window model, so each test starts with a model that is ready to take presses.
class ImportPathsWin32Test : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Open();
    }

    // Makes a named folder under the work folder holding two one-byte sources, a.txt and b.txt.
    // Picking the two files or picking the folder should then give the same two pages.
    fs::path Articles(const std::string& name) {
        const fs::path folder = WorkFolder() / name;
        fs::create_directories(folder);
        tessivane::testing::WriteBytes(folder / "a.txt", "a");
        tessivane::testing::WriteBytes(folder / "b.txt", "b");
        return folder;
    }

    // The output folder's name is a GBK literal turned into a path by GbkToPath, so the expected
    // folder is built the same way the run builds its own.
    static fs::path Pages(const fs::path& folder) {
        return folder / platform::GbkToPath(tessivane::testing::G("模板生成目录"));
    }
};

TEST_F(ImportPathsWin32Test, FilesAndFoldersPickedInTheDevicePathFormsGetTheirPagesBesideThem) {
    const fs::path files = Articles("files");
    // Each picked file gets the "\\?\" prefix put in front of its native wide path; the wide
    // literal makes this test Windows-only.
    dialogs_.files = {fs::path(L"\\\\?\\" + (files / "a.txt").native()),
                      fs::path(L"\\\\?\\" + (files / "b.txt").native())};
    Press("按钮文件导入");
    const fs::path folder = Articles("folder");
    // The folder is picked with the "\\.\" device prefix instead, so both prefixed forms are
    // tried, one per command.
    dialogs_.folder = fs::path(L"\\\\.\\" + folder.native());
    Press("按钮目录导入");
    // The pages are looked for under the plain folders: a prefixed path and its plain form name
    // the same place on disk.
    for (const fs::path& picked : {files, folder}) {
        EXPECT_TRUE(fs::is_regular_file(Pages(picked) / "a.txt")) << platform::PathToUtf8(picked);
        EXPECT_TRUE(fs::is_regular_file(Pages(picked) / "b.txt")) << platform::PathToUtf8(picked);
    }
    // Each run asks one question, in the order the buttons were pressed. Each question must hold
    // the prefixed form of its page folder, which shows the path reached the run unchanged.
    ASSERT_EQ(dialogs_.questions.size(), 2u);
    EXPECT_NE(dialogs_.questions[0].find(platform::PathToUtf8(L"\\\\?\\" + Pages(files).native())),
              std::string::npos)
        << dialogs_.questions[0];
    EXPECT_NE(dialogs_.questions[1].find(platform::PathToUtf8(L"\\\\.\\" + Pages(folder).native())),
              std::string::npos)
        << dialogs_.questions[1];
}

}  // namespace
}  // namespace tessivane::window::testing

// What the window saves: a save that cannot write a file names it and keeps the edit until the user
// lets it go, two copies open at once keep each other's saved work, and a copy without the portable
// marker keeps its settings in %APPDATA%.
#include "WindowFixture.h"
#include "platform/CodePage.h"

namespace tessivane::win32app::testing {
namespace {

class SavingTest : public WindowFixture {
protected:
    // The files of a first start already there, the first template read-only (copied from a CD).
    void PrepareReadOnlyTemplate() {
        std::filesystem::create_directories(ProgramFolder());
        for (const auto& entry : std::filesystem::directory_iterator(kFirstStartFiles)) {
            std::filesystem::copy_file(entry.path(), ProgramFolder() / entry.path().filename());
        }
        SetFileAttributesW((ProgramFolder() / L"模板1").c_str(), FILE_ATTRIBUTE_READONLY);
    }
};

TEST_P(SavingTest, AFailedSaveNamesTheFileAndTheWindowKeepsTheEditUntilTheUserLetsItGo) {
    PrepareReadOnlyTemplate();
    WindowDriver& window = Start();
    window.SetSelection("编辑框模板1", 0, 0);
    window.Type("编辑框模板1", L"新的");
    window.PostPress("超级链接框保存");
    HWND message = window.WaitForDialog(L"信息：");
    ASSERT_NE(message, nullptr);
    const std::wstring text = WindowDriver::DialogText(message);
    EXPECT_NE(text.find((ProgramFolder() / L"模板1").wstring() + L"：文件是只读的"), std::wstring::npos);
    EXPECT_EQ(text.find(L"保存完毕"), std::wstring::npos);
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WindowDriver::WaitGone(message));

    window.PostClose();
    HWND question = window.WaitForDialog(L"信息：");
    ASSERT_NE(question, nullptr);
    EXPECT_NE(WindowDriver::DialogText(question).find(L"点击【否】不保存就关闭窗口"), std::wstring::npos);
    EXPECT_EQ(TextOf(GetDlgItem(question, IDYES)), L"是");
    EXPECT_EQ(TextOf(GetDlgItem(question, IDNO)), L"否");
    PostMessageW(question, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WindowDriver::WaitGone(question));
    EXPECT_FALSE(window.Ended(1s));
    EXPECT_EQ(window.State("编辑框模板1").text.substr(0, 8), L"新的<html>");

    window.PostClose();
    question = window.WaitForDialog(L"信息：");
    ASSERT_NE(question, nullptr);
    PostMessageW(question, WM_COMMAND, IDNO, 0);
    ASSERT_TRUE(window.Ended());
    EXPECT_EQ(window.ExitCode(), 0U);
    EXPECT_EQ(ReadBytes(ProgramFolder() / L"模板1"), ReadBytes(kFirstStartFiles / L"模板1"));
}

// The second copy started before the first saved; closing it writes nothing the first changed.
TEST_P(SavingTest, TwoCopiesOpenAtOnceKeepEachOthersSavedWork) {
    WindowDriver& first = Start();
    WindowDriver second(
        Launch{
            .program = kProgram, .marker = kPortableMarker, .appData = AppData(), .name = L"tessivane-2.exe"},
        ProgramFolder());
    first.ChooseTab(1);
    first.SetSelection("编辑框模板2", 0, 0);
    first.Type("编辑框模板2", L"甲的");
    ASSERT_TRUE(first.CloseAndWait());
    const std::map<std::wstring, std::string> saved = FolderBytes(ProgramFolder());
    EXPECT_EQ(saved.at(L"模板2").substr(0, 4), platform::Utf8ToGbk("甲的"));

    ASSERT_TRUE(second.CloseAndWait());
    EXPECT_EQ(FolderBytes(ProgramFolder()), saved);
}

// Installed (no marker beside it), the window keeps its settings in %APPDATA%\Tessivane.
TEST_F(SavingTest, ACopyWithoutThePortableMarkerKeepsItsSettingsInAppData) {
    WindowDriver& window = Start(false);
    ASSERT_TRUE(window.CloseAndWait());
    EXPECT_EQ(FolderBytes(AppData() / L"Tessivane"), FolderBytes(kFirstStartFiles));
    EXPECT_EQ(FolderBytes(ProgramFolder()).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Dpis, SavingTest, ::testing::ValuesIn(kDpis), DpiName);

}  // namespace
}  // namespace tessivane::win32app::testing

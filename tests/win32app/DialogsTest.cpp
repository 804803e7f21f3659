// The import commands' dialogs: the folder browser owned by the window, one at a time, opening at
// the folder chosen last; the open-file dialog opening on the type files were last picked under.
#include <windows.h>
// These need windows.h before them.
#include <dlgs.h>
#include <shlobj.h>

#include "WindowFixture.h"

namespace tessivane::win32app::testing {
namespace {

using DialogsTest = WindowFixture;

// The report that ends a run, answered with 取消.
void DismissReport(const WindowDriver& window) {
    HWND report = window.WaitForDialog(L"信息：");
    ASSERT_NE(report, nullptr);
    PostMessageW(report, WM_COMMAND, IDCANCEL, 0);
    for (int wait = 0; wait < 100 && IsWindow(report); ++wait) {
        Sleep(50);
    }
}

TEST_P(DialogsTest, TheFolderBrowserIsOwnedOpensOnceAndStartsAtTheFolderChosenLast) {
    const std::filesystem::path articles = folder_ / L"articles";
    WriteArticles(articles);
    WindowDriver& window = Start();
    window.PostClick("按钮目录导入");
    HWND browser = window.WaitForDialog({});
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(GetWindow(browser, GW_OWNER), window.Window());
    // Presses that reach the window meanwhile open nothing more.
    window.PostClick("按钮目录导入");
    window.PostClick("按钮文件导入");
    Sleep(500);
    EXPECT_EQ(window.DialogBoxes().size(), 1U);
    ChooseInBrowser(window, articles);
    DismissReport(window);

    window.PostClick("按钮目录导入");
    browser = window.WaitForDialog({});
    ASSERT_NE(browser, nullptr);
    HWND nameBox = FindWindowExW(browser, nullptr, L"Edit", nullptr);
    for (int wait = 0; wait < 100 && TextOf(nameBox) != articles.filename().wstring(); ++wait) {
        Sleep(50);
    }
    EXPECT_EQ(TextOf(nameBox), articles.filename().wstring());
    PostMessageW(browser, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(window.CloseAndWait());
}

// The type list's selected entry, read from the dialog; cmb1 is the type list of every open-file
// dialog, edt1 (or the combo box cmb13 around it) its name box.
std::wstring ShownType(HWND dialog) {
    HWND types = GetDlgItem(dialog, cmb1);
    const auto item = SendMessageW(types, CB_GETCURSEL, 0, 0);
    std::wstring text(static_cast<std::size_t>(SendMessageW(types, CB_GETLBTEXTLEN, item, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(types, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

TEST_P(DialogsTest, TheFileDialogOpensOnTheTypeFilesWereLastPickedUnder) {
    const std::filesystem::path articles = folder_ / L"articles";
    WriteArticles(articles);
    WindowDriver& window = Start();
    window.PostClick("按钮文件导入");
    HWND dialog = window.WaitForDialog(L"请选择文件：");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownType(dialog), L"htm;html文件");
    HWND types = GetDlgItem(dialog, cmb1);
    SendMessageW(types, CB_SETCURSEL, 1, 0);
    for (const WORD notice : {CBN_SELCHANGE, CBN_SELENDOK}) {  // Windows heeds the first, Wine the second
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, notice), reinterpret_cast<LPARAM>(types));
    }
    ASSERT_EQ(ShownType(dialog), L"txt文件");
    HWND name = GetDlgItem(dialog, edt1) != nullptr ? GetDlgItem(dialog, edt1) : GetDlgItem(dialog, cmb13);
    const std::wstring file = (articles / L"春日.txt").wstring();
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    DismissReport(window);

    window.PostClick("按钮文件导入");
    dialog = window.WaitForDialog(L"请选择文件：");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownType(dialog), L"txt文件");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(window.CloseAndWait());
}

INSTANTIATE_TEST_SUITE_P(Dpis, DialogsTest, ::testing::ValuesIn(kDpis), DpiName);

}  // namespace
}  // namespace tessivane::win32app::testing

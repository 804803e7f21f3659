// The window by keyboard alone, with the Qt window's keys: Tab types a tab in a template, Ctrl+Tab
// and Ctrl+Shift+Tab lead out of it, Tab reaches every control in the control table's order and
// shows it, Ctrl+PageDown and Ctrl+PageUp switch the template, Return and Space press a link.
#include <windows.h>
// This needs windows.h before it.
#include <commctrl.h>

#include "WindowFixture.h"
#include "window/ControlTable.h"

namespace tessivane::win32app::testing {
namespace {

using KeysTest = WindowFixture;

TEST_P(KeysTest, TabTypesATabInATemplateAndControlTabLeadsOutOfItBothWays) {
    WindowDriver& window = Start();
    window.Activate();
    HWND box = window.Control("编辑框模板1");
    ASSERT_EQ(window.Focus(), box);
    window.SetSelection("编辑框模板1", 0, 0);
    window.PressKey(VK_TAB);
    window.PressKey(VK_TAB, false, true);
    EXPECT_EQ(window.Focus(), box);
    EXPECT_EQ(TextOf(box).substr(0, 8), L"\t\t<html>");

    window.PressKey(VK_TAB, true);
    EXPECT_EQ(NameOfControl(window.Focus()), "组合框标题来源");
    window.PressKey(VK_TAB, true, true);
    EXPECT_EQ(window.Focus(), box);
    window.PressKey(VK_TAB, true, true);
    EXPECT_EQ(NameOfControl(window.Focus()), "选择夹模板");
    EXPECT_EQ(TextOf(box).substr(0, 8), L"\t\t<html>");
}

// Round the window from the first option: every control that takes the focus and can, in the
// table's order, the links and the template of the current tab included, each brought into view.
TEST_P(KeysTest, TheTabKeyReachesEveryControlInTheTablesOrderAndShowsIt) {
    WindowDriver& window = Start();
    window.PressKey(VK_TAB, true);
    const std::string first = NameOfControl(window.Focus());
    ASSERT_EQ(first, "组合框标题来源");
    std::vector<std::string> expected;
    const auto rows = window::Controls();
    const auto start =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return window::NameOf(row) == first; });
    for (std::size_t step = 1; step <= rows.size(); ++step) {
        const window::ControlRow& row =
            rows[(static_cast<std::size_t>(start - rows.begin()) + step) % rows.size()];
        HWND control = window.Control(window::NameOf(row));
        if (window::TakesFocus(row) && IsWindowVisible(control) && IsWindowEnabled(control)) {
            expected.emplace_back(window::NameOf(row));
        }
    }
    RECT client{};
    GetClientRect(window.Window(), &client);
    std::vector<std::string> reached;
    for (std::size_t press = 0; press < expected.size(); ++press) {
        // Tab types a tab in a template; Ctrl+Tab leads out of it.
        window.PressKey(VK_TAB, NameOfControl(window.Focus()).starts_with("编辑框模板"));
        reached.push_back(NameOfControl(window.Focus()));
        const RECT shown = PlaceInWindow(window, window.Focus());
        EXPECT_TRUE(shown.top >= 0 && shown.bottom <= client.bottom) << reached.back() << " " << shown.top;
    }
    EXPECT_EQ(reached, expected);
    for (const char* name :
         {"超级链接框软件", "超级链接框保存", "选择夹模板", "编辑框模板1", "按钮目录导入"}) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), name), reached.end()) << name;
    }
}

TEST_P(KeysTest, ControlPageDownSwitchesTheTemplateAndReturnOrSpacePressesAFocusedLink) {
    WindowDriver& window = Start();
    HWND tabs = window.Control("选择夹模板");
    window.PressKey(VK_NEXT, true);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(NameOfControl(window.Focus()), "编辑框模板2");
    window.PressKey(VK_PRIOR, true);
    window.PressKey(VK_PRIOR, true);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 4);
    EXPECT_EQ(NameOfControl(window.Focus()), "编辑框模板5");

    // Back from the tabs past the nine placeholder buttons to the links.
    window.PressKey(VK_TAB, true, true);
    for (int press = 0; press < 11; ++press) {
        window.PressKey(VK_TAB, false, true);
    }
    ASSERT_EQ(NameOfControl(window.Focus()), "超级链接框操作");
    window.PressKey(VK_RETURN);
    HWND help = window.WaitForDialog(L"信息：");
    ASSERT_NE(help, nullptr);
    EXPECT_NE(WindowDriver::DialogText(help).find(L"通过模板设置"), std::wstring::npos);
    PostMessageW(help, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WindowDriver::WaitGone(help));

    window.PressKey(VK_TAB);
    ASSERT_EQ(NameOfControl(window.Focus()), "超级链接框保存");
    window.PressKey(VK_SPACE);
    HWND saved = window.WaitForDialog(L"信息：");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(WindowDriver::DialogText(saved), L"保存完毕！");
    PostMessageW(saved, WM_COMMAND, IDOK, 0);
}

INSTANTIATE_TEST_SUITE_P(Dpis, KeysTest, ::testing::ValuesIn(kDpis), DpiName);

}  // namespace
}  // namespace tessivane::win32app::testing

// The window on a small laptop's screen (1366 x 768) at 100 % and at 125 %: inside the work area,
// every control within reach of the scroll bar and the wheel, no way to make it larger, and the
// 匹配式 box's text shown whole beside the 替换标题 check box.
#include "WindowFixture.h"
#include "window/WindowFrame.h"

namespace tessivane::win32app::testing {
namespace {

using ScreenFitTest = WindowFixture;

RECT WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST_P(ScreenFitTest, TheWindowLiesInTheWorkAreaAndScrollsToEveryControl) {
    WindowDriver& window = Start();
    RECT outer{};
    GetWindowRect(window.Window(), &outer);
    EXPECT_TRUE(Inside(outer, WorkArea())) << outer.top << " " << outer.bottom;
    RECT client{};
    GetClientRect(window.Window(), &client);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.Window(), GWL_STYLE));
    EXPECT_EQ(style & WS_HSCROLL, 0U);
    const window::Size content = window::kWindowFrame.client;
    if (Dpi() == USER_DEFAULT_SCREEN_DPI) {
        // The whole controls area fits: no scroll bar.
        EXPECT_EQ(style & WS_VSCROLL, 0U);
        EXPECT_EQ(client.right, content.width);
        EXPECT_EQ(client.bottom, content.height);
        return;
    }
    ASSERT_NE(style & WS_VSCROLL, 0U);
    EXPECT_EQ(client.right, Scaled(content.width));
    EXPECT_LT(client.bottom, Scaled(content.height));

    HWND header = window.Control("图片框1");
    const char* bottomRow[] = {"编辑框左边内容", "编辑框右边内容", "编辑框分页", "选择框生成首页"};
    SendMessageW(window.Window(), WM_VSCROLL, SB_BOTTOM, 0);
    for (const char* name : bottomRow) {
        EXPECT_TRUE(Inside(PlaceInWindow(window, window.Control(name)), client)) << name;
    }
    EXPECT_LT(PlaceInWindow(window, header).top, 0);
    SendMessageW(window.Window(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(PlaceInWindow(window, header).top, 0);

    // A turn of the wheel away from the user scrolls down, as far as the bottom and no further.
    for (int turn = 0; turn < 20; ++turn) {
        SendMessageW(window.Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    }
    EXPECT_NEAR(PlaceInWindow(window, window.Control("编辑框分页")).bottom,
                client.bottom - (Scaled(content.height) - Scaled(608 + 24)), 1);
    SendMessageW(window.Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_GT(PlaceInWindow(window, window.Control("编辑框分页")).bottom, client.bottom);
}

// Neither the frame nor the system's commands make the window larger than its screen lets it be.
TEST_P(ScreenFitTest, TheWindowCannotChangeItsSize) {
    WindowDriver& window = Start();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.Window(), GWL_STYLE));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0U);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0U);
    RECT before{};
    GetWindowRect(window.Window(), &before);
    SendMessageW(window.Window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    RECT after{};
    GetWindowRect(window.Window(), &after);
    EXPECT_FALSE(IsZoomed(window.Window()));
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

// The box lies above the end of the check box, whose caption still fits before the box.
TEST_P(ScreenFitTest, TheMatchBoxShowsItsWholeTextBesideTheRewriteCheckBox) {
    WindowDriver& window = Start();
    HWND box = window.Control("编辑框匹配式");
    HWND check = window.Control("选择框替换标题");
    RECT boxPlace{};
    RECT checkPlace{};
    GetWindowRect(box, &boxPlace);
    GetWindowRect(check, &checkPlace);
    POINT start{boxPlace.left + 2, (boxPlace.top + boxPlace.bottom) / 2};
    ASSERT_TRUE(PtInRect(&checkPlace, start));  // the two overlap, as designed
    ScreenToClient(window.Window(), &start);
    EXPECT_EQ(ChildWindowFromPointEx(window.Window(), start, CWP_SKIPINVISIBLE), box);

    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-Scaled(window::kNormalPixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             GB2312_CHARSET, 0, 0, 0, 0, L"SimSun");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE caption{};
    const std::wstring text = TextOf(check);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &caption);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    const int tick = GetSystemMetricsForDpi(SM_CXMENUCHECK, Dpi());
    EXPECT_LE(tick + caption.cx, boxPlace.left - checkPlace.left);
}

INSTANTIATE_TEST_SUITE_P(Dpis, ScreenFitTest, ::testing::ValuesIn(kDpis), DpiName);

}  // namespace
}  // namespace tessivane::win32app::testing

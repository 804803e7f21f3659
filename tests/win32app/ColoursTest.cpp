// The header in the system's colours, as a high-contrast scheme sets them: its strip in the colour
// of windows, the logo's word mark in the colour of text.
#include "WindowFixture.h"

namespace tessivane::win32app::testing {
namespace {

using ColoursTest = WindowFixture;

// The screen's pixels of a rectangle, 0x00RRGGBB, rows from the top.
std::vector<COLORREF> ScreenPixels(const RECT& place) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    const auto* first = static_cast<const COLORREF*>(bits);
    std::vector<COLORREF> pixels(first,
                                 first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    for (COLORREF& pixel : pixels) {
        pixel &= 0xFFFFFF;
    }
    return pixels;
}

bool Near(COLORREF pixel, COLORREF rgb) {
    const auto channel = [](COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    for (const int shift : {0, 8, 16}) {
        if (std::abs(channel(pixel, shift) - channel(rgb, shift)) > 48) {
            return false;
        }
    }
    return true;
}

// In the system's colours as Wine takes them from the user's registry at a program's start.
struct Scheme {
    const char* what;
    const wchar_t* window;      // "R G B"
    const wchar_t* windowText;  // "R G B"
    COLORREF background;        // 0x00RRGGBB
    COLORREF text;
};

const Scheme kSchemes[] = {
    {"high contrast black", L"0 0 0", L"255 255 255", 0x000000, 0xFFFFFF},
    {"high contrast white", L"255 255 255", L"0 0 0", 0xFFFFFF, 0x000000},
};

TEST_P(ColoursTest, TheHeaderAndTheLogosWordMarkTakeTheSystemsColours) {
    for (const Scheme& scheme : kSchemes) {
        SCOPED_TRACE(scheme.what);
        const auto size = [](const wchar_t* text) {
            return static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
        };
        const UserSetting window(L"Control Panel\\Colors", L"Window", REG_SZ, scheme.window,
                                 size(scheme.window));
        const UserSetting text(L"Control Panel\\Colors", L"WindowText", REG_SZ, scheme.windowText,
                               size(scheme.windowText));
        WindowDriver& driver = Start();
        RedrawWindow(driver.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SendMessageTimeoutW(driver.Window(), WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
        Sleep(300);

        RECT strip{};
        GetWindowRect(driver.Control("图片框1"), &strip);
        const RECT corner{strip.left + 2, strip.top + 2, strip.left + 30, strip.top + 10};
        for (const COLORREF pixel : ScreenPixels(corner)) {
            ASSERT_EQ(pixel, scheme.background);
        }
        // The word mark: the logo's right part, beside the square picture.
        RECT logo{};
        GetWindowRect(driver.Control("图片框官网"), &logo);
        logo.left += (logo.right - logo.left) * 40 / 100;
        int textPixels = 0;
        int keyPixels = 0;
        for (const COLORREF pixel : ScreenPixels(logo)) {
            textPixels += Near(pixel, scheme.text) ? 1 : 0;
            keyPixels += Near(pixel, 0xFF00FF) ? 1 : 0;
        }
        EXPECT_GT(textPixels, Scaled(40));
        EXPECT_EQ(keyPixels, 0);
        ASSERT_TRUE(driver.CloseAndWait());
    }
}

INSTANTIATE_TEST_SUITE_P(Dpis, ColoursTest, ::testing::ValuesIn(kDpis), DpiName);

}  // namespace
}  // namespace tessivane::win32app::testing

// The window's fonts: SimSun at a character height in pixels, scaled to the screen's DPI, made
// once per height and weight and dropped when the DPI changes.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>

namespace tessivane::win32app {

/// A value in pixels at 96 DPI, at the given DPI.
inline int Scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

class UiFonts {
public:
    UiFonts() = default;
    UiFonts(const UiFonts&) = delete;
    UiFonts& operator=(const UiFonts&) = delete;
    ~UiFonts();

    /// Owned here: valid until the next change of DPI or the end.
    HFONT Get(int pixels, bool bold, bool underline, UINT dpi);

private:
    void Clear();

    UINT dpi_ = 0;
    std::map<std::tuple<int, bool, bool>, HFONT> fonts_;
};

}  // namespace tessivane::win32app

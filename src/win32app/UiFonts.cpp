// The window's fonts: SimSun at a character height in pixels, scaled to the screen's DPI, made
// once per height and weight and dropped when the DPI changes.
#include "win32app/UiFonts.h"

#include "win32app/WideText.h"
#include "window/Utf8.h"
#include "window/WindowFrame.h"

namespace tessivane::win32app {

UiFonts::~UiFonts() {
    Clear();
}

HFONT UiFonts::Get(int pixels, bool bold, bool underline, UINT dpi) {
    if (dpi != dpi_) {
        Clear();
        dpi_ = dpi;
    }
    HFONT& font = fonts_[{pixels, bold, underline}];
    if (font == nullptr) {
        LOGFONTW face{};
        // A negative height is the character's own height, without the line's leading.
        face.lfHeight = -Scaled(pixels, dpi);
        face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        face.lfUnderline = underline ? TRUE : FALSE;
        face.lfCharSet = GB2312_CHARSET;
        face.lfQuality = DEFAULT_QUALITY;
        const std::wstring name = FromUtf8(window::Chars(window::kTypefaces[0]));
        name.copy(face.lfFaceName, LF_FACESIZE - 1);
        font = CreateFontIndirectW(&face);
    }
    return font;
}

void UiFonts::Clear() {
    for (auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    fonts_.clear();
}

}  // namespace tessivane::win32app

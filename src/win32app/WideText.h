// The window's texts between the system's UTF-16 and the model's UTF-8 and GBK, through the
// platform's conversions only.
#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/GbkForm.h"

namespace tessivane::win32app {

// wchar_t is a UTF-16 unit on Windows: the same units, another type.
inline std::wstring Wide(std::u16string_view utf16) {
    return {utf16.begin(), utf16.end()};
}

inline std::u16string Utf16(std::wstring_view wide) {
    return {wide.begin(), wide.end()};
}

inline std::wstring FromUtf8(std::string_view utf8) {
    return Wide(platform::Utf8ToUtf16(utf8));
}

inline std::wstring FromGbk(std::string_view gbk) {
    return Wide(platform::GbkToUtf16(gbk));
}

inline std::string ToGbk(std::wstring_view wide) {
    return platform::Utf16ToGbk(Utf16(wide));
}

/// What saving the text and loading it again would show.
inline std::wstring GbkForm(std::wstring_view wide, platform::NonGbk nonGbk = platform::NonGbk::BestFit) {
    return Wide(platform::GbkForm(Utf16(wide), nonGbk));
}

}  // namespace tessivane::win32app

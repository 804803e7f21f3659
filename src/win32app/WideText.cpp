// The window's texts between the system's UTF-16 and the model's UTF-8 and GBK, through the
// platform's code pages only.
#include "win32app/WideText.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace tessivane::win32app {
namespace {

// wchar_t is a UTF-16 unit on Windows: the same units, another type.
std::wstring Wide(const std::u16string& utf16) {
    return {utf16.begin(), utf16.end()};
}

std::u16string Utf16(std::wstring_view wide) {
    return {wide.begin(), wide.end()};
}

}  // namespace

std::wstring FromUtf8(std::string_view utf8) {
    return Wide(platform::Utf8ToUtf16(utf8));
}

std::string ToUtf8(std::wstring_view wide) {
    return platform::Utf16ToUtf8(Utf16(wide));
}

std::wstring FromGbk(std::string_view gbk) {
    return Wide(platform::GbkToUtf16(gbk));
}

std::string ToGbk(std::wstring_view wide) {
    return platform::Utf16ToGbk(Utf16(wide));
}

std::wstring GbkForm(std::wstring_view wide) {
    // ASCII is its own GBK form; typing it needs no trip through the code page.
    if (std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c < 0x80; })) {
        return std::wstring(wide);
    }
    return FromGbk(ToGbk(wide));
}

}  // namespace tessivane::win32app

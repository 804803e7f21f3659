// Paths and their UTF-8 text on Windows, whose file names are UTF-16.
#include "platform/CodePage.h"

namespace tessivane::platform {

// The program's own converters: the C++ library's throw on a lone surrogate, which a Windows name
// may hold, and on invalid UTF-8.
std::string PathToUtf8(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(native.data()), native.size()));
}

std::filesystem::path Utf8ToPath(std::u8string_view utf8) {
    const std::u16string utf16 =
        Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
    return std::filesystem::path(std::wstring(utf16.begin(), utf16.end()));
}

}  // namespace tessivane::platform

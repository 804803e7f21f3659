// The conversions between GBK and UTF-8, over each system's own UTF-16 conversions.
#include <algorithm>

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

// ASCII is the same text in GBK and UTF-8, and most file names are ASCII.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) {
        return std::string(gbk);
    }
    return Utf16ToUtf8(GbkToUtf16(gbk));
}

std::string Utf8ToGbk(std::string_view utf8, NonGbk nonGbk) {
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    return Utf16ToGbk(Utf8ToUtf16(utf8), nonGbk);
}

}  // namespace tessivane::platform

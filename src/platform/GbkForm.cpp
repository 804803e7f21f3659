// What a text turns into when it is saved in GBK and loaded again: the form an edit box keeps its
// text in, so that what it shows is what its file or setting holds.
#include "platform/GbkForm.h"

#include <algorithm>

namespace tessivane::platform {

std::u16string GbkForm(std::u16string_view utf16, NonGbk nonGbk) {
    // ASCII is its own GBK form; typing it needs no trip through the code page.
    if (std::all_of(utf16.begin(), utf16.end(), [](char16_t c) { return c < 0x80; })) {
        return std::u16string(utf16);
    }
    return GbkToUtf16(Utf16ToGbk(utf16, nonGbk));
}

}  // namespace tessivane::platform

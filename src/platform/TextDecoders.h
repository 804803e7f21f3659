// The three decoders that turn a source file's bytes into a GBK text.
#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace tessivane::platform {

/// The bytes up to, not including, the first zero byte, taken as GBK text unchanged.
std::string BytesToText(std::string_view bytes);
/// The same, cutting the bytes it is given in place rather than copying them.
std::string BytesToText(std::string&& bytes);

/// The bytes as UTF-16 little-endian units (an odd last byte ignored), converted to GBK, a
/// character without a GBK form as `nonGbk` says; the result ends before the first NUL character.
/// No byte-order mark is removed. The text is converted piece by piece, so a long one needs no
/// more than its GBK result besides its bytes.
std::string Utf16ToText(std::string_view bytes, NonGbk nonGbk = NonGbk::BestFit);

/// The bytes as UTF-8 (invalid sequences become U+FFFD), then as Utf16ToText does.
std::string Utf8ToText(std::string_view bytes, NonGbk nonGbk = NonGbk::BestFit);

/// What the first bytes of a file tell of its text: `text` is what the text of every file that
/// starts with these bytes starts with, and `complete` says it is the whole text (the bytes hold
/// its end, a NUL). A character cut at the end, and one that marks after it may still compose
/// with, are left out.
struct TextHead {
    std::string text;
    bool complete = false;
};
TextHead Utf16HeadToText(std::string_view head, NonGbk nonGbk = NonGbk::BestFit);
TextHead Utf8HeadToText(std::string_view head, NonGbk nonGbk = NonGbk::BestFit);

}  // namespace tessivane::platform

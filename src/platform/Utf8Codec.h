// UTF-8 to UTF-16 and back without the system's converter, for the Windows build.
#pragma once

#include <string>
#include <string_view>

namespace tessivane::platform {

/// UTF-8 to UTF-16, every maximal part of an invalid sequence becoming one U+FFFD, as the Unicode
/// standard recommends and ICU does on Linux. Windows' own converter is not used: Wine's loses an
/// ASCII byte after a sequence cut short, so the two builds would read one file differently.
std::u16string DecodeUtf8(std::string_view utf8);

/// UTF-16 to UTF-8, each lone surrogate becoming U+FFFD.
std::string EncodeUtf8(std::u16string_view utf16);

}  // namespace tessivane::platform

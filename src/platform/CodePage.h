// Conversions between the system's GBK texts and UTF-16, UTF-8 and native file names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessivane::platform {

/// What becomes of a character that has no GBK form of its own when a text is converted to GBK.
enum class NonGbk {
    /// As Windows writes it: the near form where it has one ("¥" the full-width yen), else "?".
    BestFit,
    /// Its numeric character reference, "&#" + the code point in decimal + ";" ("©" gives "&#169;"),
    /// which an HTML page shows as that very character, whatever its charset.
    Reference,
};

/// GBK (Windows code page 936, ICU's windows-936 table) to UTF-16. Bytes that form no
/// character of the code page become U+FFFD, and so does a lead byte at the very end.
std::u16string GbkToUtf16(std::string_view gbk);

/// UTF-16 to GBK as Windows converts to code page 936 with its composite check and best fit:
/// a base letter followed by combining marks takes their precomposed form where one has a GBK
/// form ("a" + U+0304 gives "ā"); a character without a GBK form of its own takes the near
/// one Windows gives it ("¥" the full-width yen, "À" the pinyin "à", "¦" the "|"); every
/// other character, default-ignorable ones such as U+FEFF and lone surrogates included,
/// becomes one "?" (0x3F).
///
/// With NonGbk::Reference, the composition stays, and every character that does not come back
/// from its GBK form as itself becomes its reference instead: a best fit is not taken ("¥" gives
/// "&#165;"), a surrogate pair gives one reference ("&#128512;"), a lone surrogate that of U+FFFD.
std::string Utf16ToGbk(std::u16string_view utf16, NonGbk nonGbk = NonGbk::BestFit);

/// Where a UTF-16 text can be cut so that converting the two parts to GBK apart gives what
/// converting the whole gives: before its last character that is not a combining mark (0 when
/// there is none), since marks compose with the character before them.
std::size_t LastCompositionBoundary(std::u16string_view utf16);

/// UTF-8 to UTF-16, every maximal part of an invalid sequence becoming one U+FFFD, as the Unicode
/// standard recommends. The same decoder on every system (Utf8Codec.cpp), not the system's own.
std::u16string Utf8ToUtf16(std::string_view utf8);

/// UTF-16 to UTF-8, each lone surrogate becoming U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

/// GBK to UTF-8 and back, for terminal output and command-line input.
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8, NonGbk nonGbk = NonGbk::BestFit);

/// A path as UTF-8 text, for a terminal or a message, and UTF-8 text (a command-line argument, a
/// name written in the source) as a path: the one place where the two meet, since a path made
/// straight from a std::string takes its bytes in the system's code page on some systems.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path Utf8ToPath(std::string_view utf8);
std::filesystem::path Utf8ToPath(std::u8string_view utf8);

/// A path as a GBK text; a character without a GBK form becomes "?" (or its reference).
std::string PathToGbk(const std::filesystem::path& path, NonGbk nonGbk = NonGbk::BestFit);

/// A GBK text as a path.
std::filesystem::path GbkToPath(std::string_view gbk);

}  // namespace tessivane::platform

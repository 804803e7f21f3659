// Text files in UTF-8 or UTF-16 behind a byte-order mark: their lines, and their characters as GBK
// and back.
#include "platform/EncodedText.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Reads two bytes, so at + 1 must be inside the text. Little-endian takes the first byte as the
// low one: 41 00 gives U+0041.
char16_t UnitAt(std::string_view text, std::size_t at, FileEncoding encoding) {
    const auto first = static_cast<unsigned char>(text[at]);
    const auto second = static_cast<unsigned char>(text[at + 1]);
    return encoding == FileEncoding::Utf16Le ? static_cast<char16_t>(first | (second << 8))
                                             : static_cast<char16_t>((first << 8) | second);
}

// The code unit at a byte offset, as far as line ends go: a UTF-8 byte of a longer sequence is
// never CR or LF.
char16_t CharacterAt(std::string_view text, std::size_t at, FileEncoding encoding) {
    return CodeUnitBytes(encoding) == 2 ? UnitAt(text, at, encoding) : static_cast<unsigned char>(text[at]);
}

std::u16string Units(std::string_view text, FileEncoding encoding) {
    std::u16string units;
    units.reserve(text.size() / 2);
    // An odd last byte forms no unit and is left out.
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        units.push_back(UnitAt(text, at, encoding));
    }
    return units;
}

}  // namespace

// Without one of the three marks, a text is taken as GBK.
FileEncoding EncodingByMark(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        return FileEncoding::Utf8;
    }
    if (bytes.starts_with(kUtf16LeMark)) {
        return FileEncoding::Utf16Le;
    }
    if (bytes.starts_with(kUtf16BeMark)) {
        return FileEncoding::Utf16Be;
    }
    return FileEncoding::Gbk;
}

// GBK has no mark, so it gets an empty one.
std::string_view ByteOrderMark(FileEncoding encoding) {
    switch (encoding) {
        case FileEncoding::Utf8:
            return kUtf8Mark;
        case FileEncoding::Utf16Le:
            return kUtf16LeMark;
        case FileEncoding::Utf16Be:
            return kUtf16BeMark;
        default:
            return {};
    }
}

std::size_t CodeUnitBytes(FileEncoding encoding) {
    return encoding == FileEncoding::Utf16Le || encoding == FileEncoding::Utf16Be ? 2 : 1;
}

// Scans from begin in whole code units up to the first CR or LF. For UTF-16LE "a\r\n" from 0: end
// is 2, the content is 2 bytes, the line end is "\r\n", and the length is 2 + 2 × 2 = 6.
EncodedLine LineAt(std::string_view text, std::size_t begin, FileEncoding encoding) {
    const std::size_t unit = CodeUnitBytes(encoding);
    std::size_t end = begin;
    while (end < text.size() && CharacterAt(text, end, encoding) != u'\r' &&
           CharacterAt(text, end, encoding) != u'\n') {
        end += unit;
    }
    // Both counts start as the content's bytes; only length later takes in the line end.
    EncodedLine line{end - begin, end - begin, {}};
    // A last line without a line end keeps lineEnd empty.
    if (end == text.size()) {
        return line;
    }
    if (CharacterAt(text, end, encoding) == u'\n') {
        line.lineEnd = "\n";
    } else if (end + unit < text.size() && CharacterAt(text, end + unit, encoding) == u'\n') {
        line.lineEnd = "\r\n";
    } else {
        line.lineEnd = "\r";
    }
    // lineEnd counts characters, so it is scaled by the bytes of one code unit.
    line.length += line.lineEnd.size() * unit;
    return line;
}

std::string EncodedToGbk(std::string_view text, FileEncoding encoding) {
    switch (encoding) {
        case FileEncoding::Utf8:
            return Utf8ToGbk(text);
        case FileEncoding::Utf16Le:
        case FileEncoding::Utf16Be: {
            const std::u16string units = Units(text, encoding);
            // ASCII is its own GBK form, and most lines of a settings file are ASCII.
            if (std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; })) {
                // Each unit below 0x80 narrows to the same single byte.
                return std::string(units.begin(), units.end());
            }
            // Other UTF-16 lines take the default best fit.
            return Utf16ToGbk(units);
        }
        // GBK text is already in GBK and is copied unchanged.
        default:
            return std::string(text);
    }
}

std::string GbkToEncoded(std::string_view gbk, FileEncoding encoding) {
    if (encoding == FileEncoding::Utf8) {
        return GbkToUtf8(gbk);
    }
    // GBK passes through unchanged here; UTF-16 is rebuilt unit by unit below.
    if (CodeUnitBytes(encoding) == 1) {
        return std::string(gbk);
    }
    std::string bytes;
    const std::u16string units = GbkToUtf16(gbk);
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // Splits each unit into bytes ordered for the encoding: U+4E2D gives 2D 4E little-endian
        // and 4E 2D big-endian. No mark is added here.
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        if (encoding == FileEncoding::Utf16Le) {
            bytes.append({low, high});
        } else {
            bytes.append({high, low});
        }
    }
    return bytes;
}

}  // namespace tessivane::platform

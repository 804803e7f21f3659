// A page's file name as a link in a GBK page, and the file name such a link leads to.
#include "platform/PageLinks.h"

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

// Characters a URL reads as an escape, a query, a fragment or a scheme's end rather than as a name.
constexpr bool BreaksLink(char c) {
    return c == '%' || c == '?' || c == '#' || c == ':';
}

void AppendEscaped(std::string& link, std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        link += '%';
        link += kDigits[byte >> 4U];
        link += kDigits[byte & 0xFU];
    }
}

void AppendAscii(std::string& link, char c) {
    if (BreaksLink(c)) {
        AppendEscaped(link, std::string_view(&c, 1));
    } else {
        link += c;
    }
}

// The length of the UTF-8 sequence of one character at `at`; 0 when the bytes there form none.
std::size_t CharacterLength(std::string_view bytes, std::size_t at) {
    for (std::size_t length = 2; length <= 4 && at + length <= bytes.size(); ++length) {
        const std::string_view sequence = bytes.substr(at, length);
        const std::u16string units = Utf8ToUtf16(sequence);
        const bool one = units.size() == 1 || (units.size() == 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF);
        if (one && Utf16ToUtf8(units) == sequence) {
            return length;
        }
    }
    return 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int high = text[at] == '%' && at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

}  // namespace

std::string NameToLink(const std::filesystem::path& name) {
    const std::string utf8 = PathToUtf8(name);  // on Linux the name's own bytes, UTF-8 or not
    const std::string_view bytes = utf8;
    std::string link;
    link.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            AppendAscii(link, c);
            ++at;
            continue;
        }
        const std::size_t length = CharacterLength(bytes, at);
        const std::string_view character = bytes.substr(at, length == 0 ? 1 : length);
        // A character's own GBK bytes are at most two; a reference is longer.
        const std::string gbk = length == 0 ? std::string() : Utf8ToGbk(character, NonGbk::Reference);
        if (gbk.empty() || gbk.size() > 2) {
            AppendEscaped(link, character);
        } else {
            link += gbk;
        }
        at += character.size();
    }
    return link;
}

std::string TextToLink(std::string_view gbk) {
    std::string link;
    link.reserve(gbk.size());
    for (std::size_t at = 0; at < gbk.size(); ++at) {
        // "%", "?", "#" and ":" are below 0x40, so never the second byte of a GBK character.
        AppendAscii(link, gbk[at]);
    }
    return link;
}

std::filesystem::path LinkToName(std::string_view link) {
    return Utf8ToPath(PercentDecoded(GbkToUtf8(link)));
}

std::string LinkToUtf8(std::string_view link) {
    return PathToUtf8(LinkToName(link));
}

}  // namespace tessivane::platform

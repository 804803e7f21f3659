// UTF-8 to UTF-16 and back without the system's converter, for the Windows build.
#include "platform/Utf8Codec.h"

namespace tessivane::platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The range the second byte of a sequence must lie in, by its lead byte (Unicode's table 3-7);
// the bytes after it are 80..BF.
struct Lead {
    int length;  // 0: no lead byte
    unsigned char low;
    unsigned char high;
};

constexpr Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};  // no surrogates
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};  // nothing past U+10FFFF
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    return {0, 0, 0};
}

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10U));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FFU));
}

// Decodes the sequence at `at`, appends what it gives and returns the bytes it took: a whole
// character, or the maximal part of a broken one (at least its first byte) for one U+FFFD.
std::size_t DecodeOne(std::string_view utf8, std::size_t at, std::u16string& out) {
    const auto first = static_cast<unsigned char>(utf8[at]);
    if (first < 0x80) {
        out += static_cast<char16_t>(first);
        return 1;
    }
    const Lead lead = LeadOf(first);
    if (lead.length == 0) {
        out += kReplacement;
        return 1;
    }
    char32_t c = first & (0xFFU >> (lead.length + 1));
    for (int i = 1; i < lead.length; ++i) {
        const std::size_t next = at + static_cast<std::size_t>(i);
        const auto byte = next < utf8.size() ? static_cast<unsigned char>(utf8[next]) : 0;
        const unsigned char low = i == 1 ? lead.low : 0x80;
        const unsigned char high = i == 1 ? lead.high : 0xBF;
        if (next >= utf8.size() || byte < low || byte > high) {
            out += kReplacement;
            return static_cast<std::size_t>(i);
        }
        c = (c << 6U) | (byte & 0x3FU);
    }
    AppendCodePoint(out, c);
    return static_cast<std::size_t>(lead.length);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6U));
        out += static_cast<char>(0x80 | (c & 0x3FU));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12U));
        out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18U));
        out += static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
        out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (c & 0x3FU));
    }
}

constexpr bool IsLead(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsTrail(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string DecodeUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        at += DecodeOne(utf8, at, out);
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 3);
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        if (IsLead(unit) && at + 1 < utf16.size() && IsTrail(utf16[at + 1])) {
            AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10U) + (utf16[at + 1] - 0xDC00));
            ++at;
        } else {
            AppendUtf8(out, IsLead(unit) || IsTrail(unit) ? char32_t{kReplacement} : char32_t{unit});
        }
    }
    return out;
}

}  // namespace tessivane::platform

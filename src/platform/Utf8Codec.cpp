// UTF-8 to UTF-16 and back, written here for both systems: Windows' own converter is not used, since
// Wine's loses an ASCII byte after a sequence cut short, and one decoder on both systems lets the
// Linux tests check what the Windows build reads.
#include "platform/CodePage.h"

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

// Writes the character as one unit, or as a surrogate pair beyond the Basic Multilingual Plane.
char16_t* PutCodePoint(char16_t* to, char32_t c) {
    if (c < 0x10000) {
        *to++ = static_cast<char16_t>(c);
        return to;
    }
    c -= 0x10000;
    *to++ = static_cast<char16_t>(0xD800 + (c >> 10U));
    *to++ = static_cast<char16_t>(0xDC00 + (c & 0x3FFU));
    return to;
}

// Decodes the sequence that starts at `at` with a byte of 80 or more, writes what it gives and
// returns the bytes it took: a whole character, or the maximal part of a broken one (at least its
// first byte) for one U+FFFD.
std::size_t DecodeOne(std::string_view utf8, std::size_t at, char16_t*& to) {
    const auto first = static_cast<unsigned char>(utf8[at]);
    const Lead lead = LeadOf(first);
    if (lead.length == 0) {
        *to++ = kReplacement;
        return 1;
    }
    char32_t c = first & (0xFFU >> (lead.length + 1));
    for (int i = 1; i < lead.length; ++i) {
        const std::size_t next = at + static_cast<std::size_t>(i);
        const auto byte = next < utf8.size() ? static_cast<unsigned char>(utf8[next]) : 0;
        const unsigned char low = i == 1 ? lead.low : 0x80;
        const unsigned char high = i == 1 ? lead.high : 0xBF;
        if (next >= utf8.size() || byte < low || byte > high) {
            *to++ = kReplacement;
            return static_cast<std::size_t>(i);
        }
        c = (c << 6U) | (byte & 0x3FU);
    }
    to = PutCodePoint(to, c);
    return static_cast<std::size_t>(lead.length);
}

// Writes the character in one to four bytes.
char* PutUtf8(char* to, char32_t c) {
    if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *to++ = static_cast<char>(0xC0 | (c >> 6U));
        *to++ = static_cast<char>(0x80 | (c & 0x3FU));
    } else if (c < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (c >> 12U));
        *to++ = static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        *to++ = static_cast<char>(0x80 | (c & 0x3FU));
    } else {
        *to++ = static_cast<char>(0xF0 | (c >> 18U));
        *to++ = static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
        *to++ = static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        *to++ = static_cast<char>(0x80 | (c & 0x3FU));
    }
    return to;
}

constexpr bool IsLead(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsTrail(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size(), u'\0');  // never more units than bytes
    char16_t* to = out.data();
    for (std::size_t at = 0; at < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            *to++ = byte;
            ++at;
        } else {
            at += DecodeOne(utf8, at, to);
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out(utf16.size() * 3,
                    '\0');  // a pair of units takes four bytes, any other unit three at most
    char* to = out.data();
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        if (unit < 0x80) {
            *to++ = static_cast<char>(unit);
        } else if (IsLead(unit) && at + 1 < utf16.size() && IsTrail(utf16[at + 1])) {
            to = PutUtf8(
                to, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10U) + (utf16[at + 1] - 0xDC00));
            ++at;
        } else {
            to = PutUtf8(to, IsLead(unit) || IsTrail(unit) ? char32_t{kReplacement} : char32_t{unit});
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

}  // namespace tessivane::platform

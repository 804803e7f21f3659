// GBK and UTF-16 conversions over Windows' own code page 936, as the Linux build gives them.
#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

constexpr UINT kGbk = 936;
constexpr char16_t kReplacement = 0xFFFD;

const wchar_t* Wide(std::u16string_view text) {
    return reinterpret_cast<const wchar_t*>(text.data());
}

constexpr bool IsGbkTrail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

// Bytes that form characters of code page 936, converted by the system.
void AppendGbkRun(std::u16string& out, std::string_view run) {
    if (run.empty()) {
        return;
    }
    const auto size = static_cast<int>(run.size());
    const int units = MultiByteToWideChar(kGbk, 0, run.data(), size, nullptr, 0);
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(units));
    MultiByteToWideChar(kGbk, 0, run.data(), size, reinterpret_cast<wchar_t*>(out.data() + at), units);
}

constexpr bool IsLeadSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsTrailSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A mark that may compose with the character before it: nonspacing marks and vowel signs.
bool IsMark(char16_t unit) {
    WORD type = 0;
    const auto c = static_cast<wchar_t>(unit);
    return GetStringTypeW(CT_CTYPE3, &c, 1, &type) != 0 && (type & (C3_NONSPACING | C3_VOWELMARK)) != 0;
}

bool AnyMark(std::u16string_view text) {
    std::vector<WORD> types(text.size());
    if (GetStringTypeW(CT_CTYPE3, Wide(text), static_cast<int>(text.size()), types.data()) == 0) {
        return false;
    }
    return std::any_of(types.begin(), types.end(),
                       [](WORD type) { return (type & (C3_NONSPACING | C3_VOWELMARK)) != 0; });
}

// The system's normalization to NFC of the units; empty when it fails.
std::u16string Nfc(std::u16string_view text) {
    wchar_t out[8];
    const int length = NormalizeString(NormalizationC, Wide(text), static_cast<int>(text.size()), out, 8);
    return length > 0
               ? std::u16string(reinterpret_cast<const char16_t*>(out), static_cast<std::size_t>(length))
               : std::u16string();
}

// The precomposed character of a character and one mark; 0 when there is none.
char16_t ComposePair(char16_t base, char16_t mark) {
    const char16_t pair[] = {base, mark};
    const std::u16string composed = Nfc(std::u16string_view(pair, 2));
    return composed.size() == 1 ? composed[0] : char16_t{0};
}

bool HasGbkForm(char16_t unit) {
    char bytes[2];
    BOOL usedDefault = FALSE;
    const auto c = static_cast<wchar_t>(unit);
    return WideCharToMultiByte(kGbk, 0, &c, 1, bytes, 2, nullptr, &usedDefault) > 0 && !usedDefault;
}

// The composite check, as the Linux build makes it: a character takes the marks after it into a
// precomposed character as far as one with a GBK form exists; marks left over stay on their own.
// Windows' WC_COMPOSITECHECK is not used: Wine's composes one mark only.
std::u16string Composed(std::u16string_view text) {
    if (!AnyMark(text)) {
        return std::u16string(text);
    }
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char16_t kept = text[at++];
        // A character that NFC changes on its own (a compatibility ideograph) composes with nothing.
        char16_t composite =
            Nfc(std::u16string_view(&kept, 1)) == std::u16string(1, kept) ? kept : char16_t{0};
        for (std::size_t scan = at; scan < text.size() && composite != 0 && IsMark(text[scan]); ++scan) {
            composite = ComposePair(composite, text[scan]);
            if (composite != 0 && HasGbkForm(composite)) {
                kept = composite;
                at = scan + 1;
            }
        }
        out += kept;
    }
    return out;
}

// A surrogate pair is one character, which has no GBK form: one "?" for it, where Windows writes
// one for each half.
std::u16string PairsAsOneCharacter(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool pair = IsLeadSurrogate(text[at]) && at + 1 < text.size() && IsTrailSurrogate(text[at + 1]);
        out += pair ? u'?' : text[at];
        at += pair ? 1 : 0;
    }
    return out;
}

// The units code page 936 gives back as themselves: the characters with a GBK form of their own,
// best fits left out. Worked out once, from the system's own two conversions.
const std::vector<bool>& ExactUnits() {
    static const std::vector<bool> exact = [] {
        std::vector<bool> units(0x10000);
        for (std::uint32_t unit = 0; unit < 0x10000; ++unit) {
            const auto c = static_cast<wchar_t>(unit);
            char bytes[2];
            const int length = WideCharToMultiByte(kGbk, 0, &c, 1, bytes, 2, nullptr, nullptr);
            wchar_t back = 0;
            units[unit] = !IsLeadSurrogate(static_cast<char16_t>(unit)) &&
                          !IsTrailSurrogate(static_cast<char16_t>(unit)) && length > 0 &&
                          MultiByteToWideChar(kGbk, 0, bytes, length, &back, 1) == 1 && back == c;
        }
        return units;
    }();
    return exact;
}

void AppendReference(std::string& out, char32_t c) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), std::uint32_t{c});
    out.append("&#").append(digits, end.ptr).append(";");
}

// Without best fit: runs of characters with a GBK form of their own converted by the system, every
// other character written as its reference, a surrogate pair as one.
std::string WithReferences(std::u16string_view text) {
    const std::vector<bool>& exact = ExactUnits();
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        const auto size = static_cast<int>(end - runStart);
        if (size > 0) {
            const wchar_t* run = Wide(text.substr(runStart));
            const int bytes = WideCharToMultiByte(kGbk, 0, run, size, nullptr, 0, nullptr, nullptr);
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(bytes));
            WideCharToMultiByte(kGbk, 0, run, size, out.data() + at, bytes, nullptr, nullptr);
        }
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (exact[unit]) {
            continue;
        }
        flushRun(at);
        if (IsLeadSurrogate(unit) && at + 1 < text.size() && IsTrailSurrogate(text[at + 1])) {
            AppendReference(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10U) + (text[at + 1] - 0xDC00));
            ++at;
        } else {
            AppendReference(out, IsLeadSurrogate(unit) || IsTrailSurrogate(unit) ? char32_t{kReplacement}
                                                                                 : char32_t{unit});
        }
        runStart = at + 1;
    }
    flushRun(text.size());
    return out;
}

}  // namespace

// Bytes that form no character become U+FFFD, a lead byte alone (the byte after it read again), as
// ICU reads code page 936 on Linux; where Wine's converter would take the next byte with it.
std::u16string GbkToUtf16(std::string_view gbk) {
    std::u16string out;
    out.reserve(gbk.size());
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < gbk.size();) {
        const auto byte = static_cast<unsigned char>(gbk[at]);
        if (byte <= 0x80 || byte == 0xFF) {
            ++at;
        } else if (at + 1 < gbk.size() && IsGbkTrail(static_cast<unsigned char>(gbk[at + 1]))) {
            at += 2;
        } else {
            AppendGbkRun(out, gbk.substr(runStart, at - runStart));
            out += kReplacement;
            runStart = ++at;
        }
    }
    AppendGbkRun(out, gbk.substr(runStart));
    return out;
}

std::string Utf16ToGbk(std::u16string_view utf16, NonGbk nonGbk) {
    if (utf16.empty()) {
        return {};
    }
    if (nonGbk == NonGbk::Reference) {
        return WithReferences(Composed(utf16));
    }
    const std::u16string text = Composed(PairsAsOneCharacter(utf16));
    const auto size = static_cast<int>(text.size());
    // Without flags: best fit on ("¥" gives the full-width yen), "?" for the rest.
    const int bytes = WideCharToMultiByte(kGbk, 0, Wide(text), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(kGbk, 0, Wide(text), size, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::size_t LastCompositionBoundary(std::u16string_view utf16) {
    std::size_t at = utf16.size();
    while (at > 0) {
        --at;
        if (IsTrailSurrogate(utf16[at]) && at > 0 && IsLeadSurrogate(utf16[at - 1])) {
            return at - 1;  // a pair is no mark that composes
        }
        if (!IsMark(utf16[at])) {
            return at;
        }
    }
    return 0;
}

}  // namespace tessivane::platform

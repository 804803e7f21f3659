// Characters of a GBK text: where each one starts, and how ASCII letters fold.
#include "text/GbkChars.h"

namespace tessivane::text {

// A lead byte that is the last byte counts as one byte, so stepping by this length never passes
// the end of the text; "\xB0" alone gives 1.
std::size_t CharLength(std::string_view text, std::size_t at) {
    return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

bool EndsInCutCharacter(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // The bound check of CharLength is skipped here on purpose: a lone final lead byte carries
        // at one past the size. For "a\xB0" (size 2), at goes 0, 1, 3, and 3 > 2 reports the cut.
        at += IsLeadByte(text[at]) ? 2 : 1;
    }
    return at > text.size();
}

// Stepping by characters means a second byte equal to c is never reported, only a byte that starts
// a character.
std::size_t FindCharacter(std::string_view text, char c) {
    for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (text[at] == c) {
            return at;
        }
    }
    return std::string_view::npos;
}

bool EqualBytesFolded(const char* left, const char* right, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (FoldAscii(left[i]) != FoldAscii(right[i])) {
            return false;
        }
    }
    return true;
}

bool EqualFoldingBytes(std::string_view a, std::string_view b) {
    // Sizes are compared first, so EqualBytesFolded reads no byte beyond either text.
    return a.size() == b.size() && EqualBytesFolded(a.data(), b.data(), a.size());
}

bool EqualFoldingCharacters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t at = 0; at < a.size();) {
        // Character boundaries come from a alone; since the sizes match, the two-byte substr of b
        // stays inside b.
        const std::size_t length = CharLength(a, at);
        if (length == 2 ? a.substr(at, 2) != b.substr(at, 2) : FoldAscii(a[at]) != FoldAscii(b[at])) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace tessivane::text
